// The command line and the display, settled before the game starts: the answers it prints.
#include "app/CommandLine.h"

#include "app/Version.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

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

std::optional<int> answerBeforeStart(int& argc, char* argv[])
{
    switch (decideBeforeStart(commandLineArguments(argc, argv), DisplayEnvironment::current())) {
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

QString versionText()
{
    return u"Lexorino "_s + applicationVersion().longVersion + u'\n';
}

QString noDisplayText()
{
    return u"Lexorino needs a graphical desktop: neither DISPLAY nor WAYLAND_DISPLAY is set.\n"_s;
}
