// The command line's options and what they decide before the game starts: Qt Core only.
#include "app/CommandLineOptions.h"

#include <QCommandLineParser>

using namespace Qt::StringLiterals;

namespace {

// Only X11 and Wayland desktops are found through the environment; macOS and Windows always have theirs.
#if defined(Q_OS_MACOS) || defined(Q_OS_WIN)
constexpr bool DesktopFromEnvironment = false;
#else
constexpr bool DesktopFromEnvironment = true;
#endif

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

} // namespace

DisplayEnvironment DisplayEnvironment::current()
{
    return {qgetenv("DISPLAY"), qgetenv("WAYLAND_DISPLAY"), qgetenv("QT_QPA_PLATFORM")};
}

QStringList commandLineArguments(int argc, const char* const argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    return arguments;
}

void describeOptions(QCommandLineParser& parser)
{
    parser.setApplicationDescription(u"Lexorino, a game to practise Spanish vocabulary with multiple-choice tests"_s);
    // As Qt reads its own options (-platform, -style): "-stylesheet" is not -s -t -y ... -h.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOption({u"no-speech"_s, u"Leave the system's speech service alone: Speak Spanish stays off."_s});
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

std::optional<QString> unknownOptionsError(const QStringList& arguments)
{
    const ParsedLine line(arguments);
    if (line.understood)
        return std::nullopt;
    return line.parser.errorText() + u"\nTry \"%1 --help\" for the options Lexorino takes.\n"_s.arg(arguments.value(0));
}

bool speechWanted(const QStringList& arguments)
{
    return !ParsedLine(arguments).parser.isSet(u"no-speech"_s);
}

QString commandLineHelp()
{
    QCommandLineParser parser;
    describeOptions(parser);
    return parser.helpText();
}
