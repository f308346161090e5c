// The command line and the display, settled before the game starts.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

// The variables that tell Qt where to show windows.
struct DisplayEnvironment
{
    QByteArray display;        // DISPLAY, an X11 server
    QByteArray waylandDisplay; // WAYLAND_DISPLAY
    QByteArray platform;       // QT_QPA_PLATFORM, a platform chosen by hand (offscreen, for one)

    static DisplayEnvironment current();
};

// What a start does before Qt's application object exists.
enum class EarlyAnswer { Start, Version, Help, NoDisplay };

// --version and --help win over everything else on the line; then a start without anywhere to
// show a window ends. Unknown options are left to answerOptionsLeft: they may be Qt's own.
EarlyAnswer decideBeforeStart(const QStringList& arguments, const DisplayEnvironment& environment);

// Prints the answer that needs no window; the exit status, or nullopt when the game starts.
std::optional<int> answerBeforeStart(int& argc, char* argv[]);

// The parser's complaint about the options left once Qt's application object has taken its own,
// with a hint to --help; nullopt when every option left is Lexorino's.
std::optional<QString> unknownOptionsError(const QStringList& arguments);

// Ends the start with status 1 on an unknown option, and lists Qt's options too for --help-all,
// which only the application object knows. Nullopt when the game starts.
std::optional<int> answerOptionsLeft(const QStringList& arguments);

// False for --no-speech.
bool speechWanted(const QStringList& arguments);

QString versionText();
// Needs an application object: the usage line names the program as it was started.
QString commandLineHelp();
QString noDisplayText();
