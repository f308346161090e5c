// Test seams: an in-process test does what a player or the system would, and no modal dialog
// ever blocks it. Everything here is inert until a test calls TestSeams::enable().
#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <optional>

class Timer;

namespace TestSeams {

// Switches the seams on and forgets every earlier script and record.
void enable();
bool enabled();

// Message boxes (MsgBox, MessageDialog) are answered from a queue of results, in order.
// A message box with no scripted answer is recorded as unscripted and gets its default answer.
void answerNextMessage(int result);
QStringList shownMessages();
// Open and save dialogs are answered with a path, as typed, and for a save dialog the file type
// chosen (by default its first); an empty path cancels.
void answerNextFileDialog(const QString& path, const QString& filter = QString());
// The file types each open or save dialog offered, in the order they showed.
QList<QStringList> fileDialogFilters();
// Print dialogs: true prints, false cancels. Printing goes to a PDF file (see printToPdf).
void answerNextPrintDialog(bool print);
void printToPdf(const QString& path);
// Every dialog that showed with no scripted answer, by its text or title.
QStringList unscriptedDialogs();

// Reading the file at path fails after that many bytes, as on a failing disk.
void failReadingAfter(const QString& path, qint64 bytes);

// HTTP requests go to this address's scheme, host and port instead (a local test server).
void redirectHttp(const QUrl& server);

// What the program handed to the system, played or sounded.
QList<QUrl> shownUrls();
QStringList playedSounds();
int beeps();

// Speech: the engine offers these locales in place of the system's, none until a test offers
// some; or the system's engine looks for its voices. Either way nothing is spoken aloud: each text
// asked for is recorded with the locale of the voice chosen.
void offerSpeechLocales(const QList<QLocale>& locales);
void useSystemSpeech();
struct Spoken
{
    QString text;
    QLocale locale;
    friend bool operator==(const Spoken&, const Spoken&) = default;
};
QList<Spoken> spokenTexts();

// Keyboard state, randomness and time.
void holdShift(bool held);
void seedRandom(quint64 seed);
// Fires a running timer now, with the same effect as its expiry; false when it was not running.
bool fireTimer(Timer& timer);

// Used by the framework itself.
namespace hooks {
struct FileDialogAnswer
{
    QString path;
    QString filter;
};
// The scripted answer to a message box showing text; nullopt when the seams are off.
std::optional<int> messageAnswer(const QString& text, int defaultAnswer);
// The scripted answer to an open or save dialog with that title and those file types; nullopt
// when the seams are off.
std::optional<FileDialogAnswer> fileDialogAnswer(const QString& title, const QStringList& filters);
// Whether to print, and the PDF file to print to; nullopt when the seams are off.
std::optional<bool> printDialogAnswer();
QString pdfPath();
// After how many bytes reading the file at path fails; nullopt when it reads as it is.
std::optional<qint64> readFailsAfter(const QString& path);
// The address a request for url goes to.
QUrl httpAddress(const QUrl& url);
// True when the seams took the request, so the real service must not run.
bool urlShown(const QUrl& url);
bool soundPlayed(const QString& name);
// The locales a test offers; nullopt for the system's.
std::optional<QList<QLocale>> offeredSpeechLocales();
// True when the seams took the text, so the real engine must not speak it.
bool spoken(const QString& text, const QLocale& locale);
bool beeped();
std::optional<bool> shiftHeld();
} // namespace hooks

} // namespace TestSeams
