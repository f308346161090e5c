// The command line and the display check, decided before Qt's application object exists.
#include "tests/app/CommandLineTest.h"

#include "app/CommandLine.h"
#include "app/Version.h"

#include <QFile>
#include <QRegularExpression>
#include <QTest>

#include <algorithm>

using namespace Qt::StringLiterals;

// Checks what is settled ahead of the application object: option lists and display variables go
// in, and the answers and texts that come back are compared. Each table-driven test is a pair, in
// which the _data method declares columns and rows and the method without that suffix fetches one
// row and makes one comparison. The option lists pass through commandLine(), which puts the
// program's name in front. EarlyAnswer is declared as a metatype so that it can be a column, since
// the test table keeps its values by type.
Q_DECLARE_METATYPE(EarlyAnswer)

namespace {

// The game's name as a player types it; the tests pass it first, as the system does.
const QString Program = u"lexorino"_s;

QStringList commandLine(const QStringList& options)
{
    // Options begin at place 1: {"--help"} becomes {"lexorino", "--help"}, and an empty list still
    // gives one element.
    return QStringList{Program} + options;
}

} // namespace

// The three byte-array columns stand in for environment variables. They are passed as values, so
// the outcome does not depend on the desktop the tests run under.
void CommandLineTest::decidesBeforeStart_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QByteArray>("display");
    QTest::addColumn<QByteArray>("waylandDisplay");
    QTest::addColumn<QByteArray>("platform");
    QTest::addColumn<EarlyAnswer>("answer");
    // A default QByteArray is null, while QByteArray("") in a later row is empty but not null.
    // Both have to count as not set.
    const QByteArray unset;
    const QByteArray x11 = ":0";
    const QByteArray wayland = "wayland-0";
    const QByteArray offscreen = "offscreen";
    const QStringList none;

    QTest::newRow("X11") << none << x11 << unset << unset << EarlyAnswer::Start;
    QTest::newRow("Wayland") << none << unset << wayland << unset << EarlyAnswer::Start;
    QTest::newRow("both") << none << x11 << wayland << unset << EarlyAnswer::Start;
    QTest::newRow("platform chosen in the environment") << none << unset << unset << offscreen << EarlyAnswer::Start;
    // The platform on the command line is enough alone: all three variables are unset and the
    // answer is still Start.
    QTest::newRow("-platform") << QStringList{u"-platform"_s, u"offscreen"_s} << unset << unset << unset
                               << EarlyAnswer::Start;
    // The option also counts behind a plain word and with two dashes, so the search may not stop
    // at the first word that is no option.
    QTest::newRow("--platform after a word") << QStringList{u"words.txt"_s, u"--platform"_s, u"offscreen"_s} << unset
                                             << unset << unset << EarlyAnswer::Start;
    QTest::newRow("no display") << none << unset << unset << unset << EarlyAnswer::NoDisplay;
    QTest::newRow("empty variables are unset")
        << none << QByteArray("") << QByteArray("") << QByteArray("") << EarlyAnswer::NoDisplay;
    // The option is the last word, so no name follows it and it does not count as a chosen
    // platform.
    QTest::newRow("-platform without a name")
        << QStringList{u"-platform"_s} << unset << unset << unset << EarlyAnswer::NoDisplay;
    // The reverse case: a name counts only when the option stands before it.
    QTest::newRow("a platform's name alone")
        << QStringList{u"offscreen"_s} << unset << unset << unset << EarlyAnswer::NoDisplay;

    // Help and version are answered before the display is looked at, so they work in a plain
    // terminal too.
    QTest::newRow("--help, no display") << QStringList{u"--help"_s} << unset << unset << unset << EarlyAnswer::Help;
    QTest::newRow("-h, X11") << QStringList{u"-h"_s} << x11 << unset << unset << EarlyAnswer::Help;
    QTest::newRow("--help among Qt's options") << QStringList{u"-style"_s, u"fusion"_s, u"--help"_s, u"-reverse"_s}
                                               << unset << unset << unset << EarlyAnswer::Help;
    // A request for help outranks a mistake elsewhere on the line, even one that comes earlier.
    QTest::newRow("--help with an unknown option")
        << QStringList{u"--bogus"_s, u"--help"_s} << unset << unset << unset << EarlyAnswer::Help;
    QTest::newRow("--version, no display")
        << QStringList{u"--version"_s} << unset << unset << unset << EarlyAnswer::Version;
    QTest::newRow("-v, Wayland") << QStringList{u"-v"_s} << unset << wayland << unset << EarlyAnswer::Version;
    // Rank decides here, not position: --help comes first on the line and the answer is still
    // Version.
    QTest::newRow("--version before --help")
        << QStringList{u"--help"_s, u"--version"_s} << unset << unset << unset << EarlyAnswer::Version;

    // Qt's options are single-dash words: none of them is a run of one-letter options.
    QTest::newRow("-stylesheet is not -h")
        << QStringList{u"-stylesheet"_s, u"a.qss"_s} << x11 << unset << unset << EarlyAnswer::Start;
    QTest::newRow("-reverse is not -v") << QStringList{u"-reverse"_s} << x11 << unset << unset << EarlyAnswer::Start;
    // Judged once Qt's application object has taken its own.
    QTest::newRow("unknown option, X11") << QStringList{u"--bogus"_s} << x11 << unset << unset << EarlyAnswer::Start;
    // With neither a display nor a valid option, the missing display is the answer.
    QTest::newRow("unknown option, no display")
        << QStringList{u"--bogus"_s} << unset << unset << unset << EarlyAnswer::NoDisplay;
    // Qt's options come from its application object, which needs the display.
    QTest::newRow("--help-all, X11") << QStringList{u"--help-all"_s} << x11 << unset << unset << EarlyAnswer::Start;
    QTest::newRow("--help-all, no display")
        << QStringList{u"--help-all"_s} << unset << unset << unset << EarlyAnswer::NoDisplay;
}

void CommandLineTest::decidesBeforeStart()
{
    QFETCH(QStringList, options);
    QFETCH(QByteArray, display);
    QFETCH(QByteArray, waylandDisplay);
    QFETCH(QByteArray, platform);
    QFETCH(EarlyAnswer, answer);
    // The braces fill the second argument in the order display, waylandDisplay, platform. All
    // three have the same type, so the compiler would not notice a swap.
    QCOMPARE(decideBeforeStart(commandLine(options), {display, waylandDisplay, platform}), answer);
}

// Errors are expected as whole texts, line ends included. An empty string means that there is
// nothing to report.
void CommandLineTest::optionsLeftAfterQt_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("error");
    const QString hint = u"Try \"lexorino --help\" for the options Lexorino takes.\n"_s;
    QTest::newRow("none") << QStringList() << QString();
    QTest::newRow("a word, not an option") << QStringList{u"words.txt"_s} << QString();
    QTest::newRow("--help-all") << QStringList{u"--help-all"_s} << QString();
    QTest::newRow("--no-speech") << QStringList{u"--no-speech"_s} << QString();
    QTest::newRow("unknown long option") << QStringList{u"--bogus"_s} << u"Unknown option 'bogus'.\n"_s + hint;
    // One dash gives the same message as two: the word is read as one long name, not as the
    // letters b, o, g, u and s.
    QTest::newRow("unknown single-dash word") << QStringList{u"-bogus"_s} << u"Unknown option 'bogus'.\n"_s + hint;
    QTest::newRow("a value given to an option without one")
        << QStringList{u"--version=2"_s} << u"Unexpected value after '--version'.\n"_s + hint;
    // Several unknown options share one plural message, in the order of the line and without
    // dashes. The plain word words.txt is not listed.
    QTest::newRow("two unknown options") << QStringList{u"--bogus"_s, u"-x"_s, u"words.txt"_s}
                                         << u"Unknown options: bogus, x.\n"_s + hint;
}

void CommandLineTest::optionsLeftAfterQt()
{
    QFETCH(QStringList, options);
    QFETCH(QString, error);
    // The function returns an optional; value_or() turns "no error" into the empty string of the
    // table.
    QCOMPARE(unknownOptionsError(commandLine(options)).value_or(QString()), error);
}

void CommandLineTest::speechIsWantedUnlessTurnedOff_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<bool>("wanted");
    QTest::newRow("no option") << QStringList() << true;
    QTest::newRow("Qt's options") << QStringList{u"-style"_s, u"fusion"_s} << true;
    QTest::newRow("--no-speech") << QStringList{u"--no-speech"_s} << false;
    QTest::newRow("-no-speech, as Qt writes its options") << QStringList{u"-no-speech"_s} << false;
    QTest::newRow("--no-speech among Qt's options") << QStringList{u"-reverse"_s, u"--no-speech"_s} << false;
}

void CommandLineTest::speechIsWantedUnlessTurnedOff()
{
    QFETCH(QStringList, options);
    QFETCH(bool, wanted);
    QCOMPARE(speechWanted(commandLine(options)), wanted);
}

void CommandLineTest::helpNamesTheGameAndItsOptions()
{
    const QStringList lines = commandLineHelp().split(u'\n');
    QVERIFY2(lines.size() > 2, qPrintable(commandLineHelp()));
    QVERIFY2(lines.at(0).startsWith(u"Usage: "_s) && lines.at(0).endsWith(u" [options]"_s), qPrintable(lines.at(0)));
    // What it is, as the software centre's summary says.
    QFile metainfo(QStringLiteral(LEXORINO_METAINFO));
    QVERIFY2(metainfo.open(QIODevice::ReadOnly), qPrintable(metainfo.fileName()));
    // The dot does not match a line end, so the summary has to stand on one line between its tags;
    // captured(1) is the text without them.
    const QRegularExpressionMatch summary =
        QRegularExpression(u"<summary>(.+)</summary>"_s).match(QString::fromUtf8(metainfo.readAll()));
    QVERIFY(summary.hasMatch());
    QVERIFY2(lines.at(1).startsWith(u"Lexorino"_s), qPrintable(lines.at(1)));
    // Case is ignored because the summary stands inside a sentence here, after the game's name.
    QVERIFY2(lines.at(1).contains(summary.captured(1), Qt::CaseInsensitive), qPrintable(lines.at(1)));
    for (const QString& option : {u"-h, --help"_s, u"--help-all"_s, u"-v, --version"_s, u"--no-speech"_s}) {
        // The space after the option closes the match: a line starting "  -h, --help-all" would
        // not pass for "-h, --help".
        const auto lists = [&option](const QString& line) { return line.startsWith(u"  "_s + option + u' '); };
        QVERIFY2(std::any_of(lines.cbegin(), lines.cend(), lists), qPrintable(option));
    }
}

void CommandLineTest::versionIsTheAboutBoxs()
{
    QCOMPARE(versionText(), u"Lexorino "_s + applicationVersion().longVersion + u'\n');
    // The space after the third number closes it, so a version ending in .1 is not mistaken for
    // one ending in .10.
    QVERIFY2(versionText().startsWith(u"Lexorino %1.%2.%3 "_s.arg(applicationVersion().major)
                                          .arg(applicationVersion().minor)
                                          .arg(applicationVersion().bug)),
             qPrintable(versionText()));
}

void CommandLineTest::noDisplayIsOneLine()
{
    const QString text = noDisplayText();
    // One line feed in all, and the next check finds it at the end: together they mean a single,
    // finished line.
    QCOMPARE(text.count(u'\n'), 1);
    QVERIFY(text.endsWith(u'\n'));
    for (const QString& named : {u"Lexorino"_s, u"graphical desktop"_s, u"DISPLAY"_s, u"WAYLAND_DISPLAY"_s})
        QVERIFY2(text.contains(named), qPrintable(named));
}
