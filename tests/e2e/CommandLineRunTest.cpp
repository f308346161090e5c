// The built program's command line, and a start without a display.
#include "tests/e2e/CommandLineRunTest.h"

#include "app/CommandLine.h"
#include "tests/e2e/PreferencesFolder.h"
#include "tests/e2e/ProgramRun.h"

#include <QTemporaryDir>
#include <QTest>

#include <csignal>

using namespace Qt::StringLiterals;

namespace {

// Runs the built program as a process of its own and judges it by its exit code, output and
// errors. The tests that expect a run to end by itself go through runInEmptyFolder(), which also
// reports files left behind. Texts for version, help, missing display and unknown options come
// from the program's own functions. The last test alone lets the game start, and it must then end
// it with SIGTERM.
QString binary()
{
    return qEnvironmentVariable("LEXORINO_BINARY");
}

// Runs in an empty preferences folder, which none of these runs may touch: whatever it leaves
// there, the lock too, is added to its errors. A login without a desktop (ssh, a console) still has
// its runtime folder, which Qt warns about when missing.
ShortRun runInEmptyFolder(const QStringList& arguments, const QByteArray& platform = {})
{
    PreferencesFolder folder;
    const QTemporaryDir runtime;
    QProcessEnvironment environment = bareEnvironment(folder.path());
    environment.insert(u"XDG_RUNTIME_DIR"_s, runtime.path());
    // Without a platform the variable is not set here, which is how a test asks for a start with
    // no display.
    if (!platform.isEmpty())
        environment.insert(u"QT_QPA_PLATFORM"_s, QString::fromLatin1(platform));
    ShortRun run = runToEnd(arguments, environment);
    // Added to the errors, so a stray file fails the tests that compare them and is named in the
    // report.
    if (!folder.entries().isEmpty())
        run.errors += "\nthe run left in the preferences folder: " + folder.entries().join(u", "_s).toUtf8();
    return run;
}

QByteArray report(const ShortRun& run)
{
    return "exit code " + QByteArray::number(run.exitCode) + "; output:\n" + run.output + "\nerrors:\n" + run.errors;
}

} // namespace

void CommandLineRunTest::answersWithoutDisplay_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<QByteArray>("output");
    const QByteArray version = versionText().toUtf8();
    // The usage line names the program as it was started; this process's own help names this test.
    const QString help = commandLineHelp();
    // Everything after the first line break is kept and the first line is written anew with the
    // program's path.
    const QByteArray namedHelp =
        (u"Usage: "_s + binary() + u" [options]\n"_s + help.mid(help.indexOf(u'\n') + 1)).toUtf8();
    QTest::newRow("--version") << u"--version"_s << version;
    QTest::newRow("-v") << u"-v"_s << version;
    QTest::newRow("--help") << u"--help"_s << namedHelp;
    QTest::newRow("-h") << u"-h"_s << namedHelp;
}

void CommandLineRunTest::answersWithoutDisplay()
{
    QFETCH(QString, option);
    QFETCH(QByteArray, output);
    const ShortRun run = runInEmptyFolder({option});
    QVERIFY2(run.ended && run.exitCode == 0 && run.errors.isEmpty(), report(run).constData());
    QCOMPARE(run.output, output);
}

void CommandLineRunTest::noDisplayEndsInOneLine()
{
    const ShortRun run = runInEmptyFolder({});
    // Exit code 1 with nothing on the output: the complaint belongs to the errors alone.
    QVERIFY2(run.ended && run.exitCode == 1 && run.output.isEmpty(), report(run).constData());
    QCOMPARE(run.errors, noDisplayText().toUtf8());
}

void CommandLineRunTest::unknownOptionEndsTheStart_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QByteArray>("platform");
    QTest::addColumn<QByteArray>("errors");
    const QStringList bogus{u"--bogus"_s};
    // The program's name goes first, as in a real argument list.
    const QByteArray complaint = unknownOptionsError(QStringList{binary()} + bogus).value_or(QString()).toUtf8();
    QTest::newRow("with a platform") << bogus << QByteArray("offscreen") << complaint;
    // Expects the same complaint as the row above: Qt's own options must not be named as unknown.
    QTest::newRow("among Qt's options") << QStringList{u"-platform"_s, u"offscreen"_s, u"-reverse"_s, u"--bogus"_s}
                                        << QByteArray() << complaint;
    // With no display, that message comes alone and the unknown option is not mentioned.
    QTest::newRow("without a display") << bogus << QByteArray() << noDisplayText().toUtf8();
}

void CommandLineRunTest::unknownOptionEndsTheStart()
{
    QFETCH(QStringList, options);
    QFETCH(QByteArray, platform);
    QFETCH(QByteArray, errors);
    const ShortRun run = runInEmptyFolder(options, platform);
    QVERIFY2(run.ended && run.exitCode == 1 && run.output.isEmpty(), report(run).constData());
    QCOMPARE(run.errors, errors);
}

void CommandLineRunTest::helpAllListsQtsOptions()
{
    const ShortRun run = runInEmptyFolder({u"--help-all"_s}, "offscreen");
    QVERIFY2(run.ended && run.exitCode == 0, report(run).constData());
    // The leading line break and two spaces match an option only at the start of its line; a
    // closing "<" shows that it takes a value.
    for (const char* listed : {"\n  -v, --version", "\n  --platform <", "\n  --reverse", "\n  --qwindowtitle <"})
        QVERIFY2(run.output.contains(listed), listed);
}

void CommandLineRunTest::qtsOptionsStartTheGame()
{
    PreferencesFolder folder;
    ProgramRun run(folder.path(), {}, {u"-platform"_s, u"offscreen"_s, u"-reverse"_s, u"-style"_s, u"fusion"_s});
    QVERIFY2(run.waitUntilReady(), run.report().constData());
    run.send(SIGTERM);
    QVERIFY2(run.waitForEnd() && run.quitNormally(), run.report().constData());
    // Exactly the player's files: after a normal quit the lock is gone.
    QCOMPARE(folder.entries(), PlayerFile::All);
}
