// Test seams: an in-process test does what a player or the system would, and no modal dialog
// ever blocks it. Everything here is inert until a test calls TestSeams::enable().
#pragma once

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
QStringList unscriptedDialogs();

// What the program handed to the system, played or sounded.
QList<QUrl> shownUrls();
QStringList playedSounds();
int beeps();

// Keyboard state, randomness and time.
void holdShift(bool held);
void seedRandom(quint64 seed);
// Fires a running timer now, with the same effect as its expiry; false when it was not running.
bool fireTimer(Timer& timer);

// Used by the framework itself.
namespace hooks {
// The scripted answer to a message box showing text; nullopt when the seams are off.
std::optional<int> messageAnswer(const QString& text, int defaultAnswer);
// True when the seams took the request, so the real service must not run.
bool urlShown(const QUrl& url);
bool soundPlayed(const QString& name);
bool beeped();
std::optional<bool> shiftHeld();
} // namespace hooks

} // namespace TestSeams
