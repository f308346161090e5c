// The command line's options and what they decide before the game starts: Qt Core only.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

class QCommandLineParser;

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

// The arguments as the system passed them, the program's name first.
QStringList commandLineArguments(int argc, const char* const argv[]);

// Lexorino's own options; Qt's application object reads Qt's.
void describeOptions(QCommandLineParser& parser);

// --version and --help win over everything else on the line; then a start without anywhere to
// show a window ends. Unknown options are left to unknownOptionsError: they may be Qt's own.
EarlyAnswer decideBeforeStart(const QStringList& arguments, const DisplayEnvironment& environment);

// The parser's complaint about the options left once Qt's application object has taken its own,
// with a hint to --help; nullopt when every option left is Lexorino's.
std::optional<QString> unknownOptionsError(const QStringList& arguments);

// False for --no-speech.
bool speechWanted(const QStringList& arguments);

// Needs an application object: the usage line names the program as it was started.
QString commandLineHelp();
