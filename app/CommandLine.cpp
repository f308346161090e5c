// The command line and the display, settled before the game starts.
#include "app/CommandLine.h"

#include "app/Version.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

// Only X11 and Wayland desktops are found through the environment; macOS and Windows always have theirs.
#if defined(Q_OS_MACOS) || defined(Q_OS_WIN)
constexpr bool DesktopFromEnvironment = false;
#else
constexpr bool DesktopFromEnvironment = true;
#endif

// Lexorino's own options; Qt's application object reads Qt's.
void describeOptions(QCommandLineParser& parser)
{
    parser.setApplicationDescription(u"Lexorino, a game to practise Spanish vocabulary with multiple-choice tests"_s);
    // As Qt reads its own options (-platform, -style): "-stylesheet" is not -s -t -y ... -h.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOption({u"no-speech"_s, u"Leave the system's speech service alone: Speak Spanish stays off."_s});
}

// The line read against Lexorino's options. An option unknown here may still be Qt's: whether
// that is an error is for the caller to judge.
struct ParsedLine
{
    explicit ParsedLine(const QStringList& arguments)
    {
        describeOptions(parser);
        understood = parser.parse(arguments);
    }

    QCommandLineParser parser;
    bool understood = false;
};

// Qt takes "-platform name" or "--platform name" from anywhere on the line.
bool choosesPlatform(const QStringList& arguments)
{
    for (qsizetype i = 1; i + 1 < arguments.size(); ++i) {
        if (arguments.at(i) == u"-platform" || arguments.at(i) == u"--platform")
            return true;
    }
    return false;
}

bool hasDisplay(const QStringList& arguments, const DisplayEnvironment& environment)
{
    return !DesktopFromEnvironment || !environment.display.isEmpty() || !environment.waylandDisplay.isEmpty() ||
           !environment.platform.isEmpty() || choosesPlatform(arguments);
}

void print(const QString& text, FILE* stream)
{
    std::fputs(text.toLocal8Bit().constData(), stream);
}

// The help text's usage line names the program from an application object, which the game has not made yet.
QString commandLineHelpNamed(int& argc, char* argv[])
{
    const QCoreApplication named(argc, argv);
    return commandLineHelp();
}

} // namespace

DisplayEnvironment DisplayEnvironment::current()
{
    return {qgetenv("DISPLAY"), qgetenv("WAYLAND_DISPLAY"), qgetenv("QT_QPA_PLATFORM")};
}

EarlyAnswer decideBeforeStart(const QStringList& arguments, const DisplayEnvironment& environment)
{
    const ParsedLine line(arguments);
    if (line.parser.isSet(u"version"_s))
        return EarlyAnswer::Version;
    if (line.parser.isSet(u"help"_s))
        return EarlyAnswer::Help;
    return hasDisplay(arguments, environment) ? EarlyAnswer::Start : EarlyAnswer::NoDisplay;
}

std::optional<int> answerBeforeStart(int& argc, char* argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    switch (decideBeforeStart(arguments, DisplayEnvironment::current())) {
    case EarlyAnswer::Start:
        return std::nullopt;
    case EarlyAnswer::Version:
        print(versionText(), stdout);
        return 0;
    case EarlyAnswer::Help:
        print(commandLineHelpNamed(argc, argv), stdout);
        return 0;
    case EarlyAnswer::NoDisplay:
        break;
    }
    print(noDisplayText(), stderr);
    return 1;
}

std::optional<QString> unknownOptionsError(const QStringList& arguments)
{
    const ParsedLine line(arguments);
    if (line.understood)
        return std::nullopt;
    return line.parser.errorText() + u"\nTry \"%1 --help\" for the options Lexorino takes.\n"_s.arg(arguments.value(0));
}

std::optional<int> answerOptionsLeft(const QStringList& arguments)
{
    if (const std::optional<QString> error = unknownOptionsError(arguments)) {
        print(*error, stderr);
        return 1;
    }
    QCommandLineParser parser;
    describeOptions(parser);
    // Shows the help with Qt's options for --help-all, and ends the program there; nothing is open yet.
    parser.process(arguments);
    return std::nullopt;
}

bool speechWanted(const QStringList& arguments)
{
    return !ParsedLine(arguments).parser.isSet(u"no-speech"_s);
}

QString versionText()
{
    return u"Lexorino "_s + applicationVersion().longVersion + u'\n';
}

QString commandLineHelp()
{
    QCommandLineParser parser;
    describeOptions(parser);
    return parser.helpText();
}

QString noDisplayText()
{
    return u"Lexorino needs a graphical desktop: neither DISPLAY nor WAYLAND_DISPLAY is set.\n"_s;
}
