// Starts on a preferences folder that a running copy holds: the built program, as separate processes.
#include "tests/e2e/SecondStartTest.h"

#include "tests/e2e/PreferencesFolder.h"
#include "tests/e2e/ProgramRun.h"

#include <QDeadlineTimer>
#include <QTest>

#include <csignal>

using namespace std::chrono_literals;

namespace {

// A later start ends with 0 only once the running copy has answered that its main window is in
// front; it ends at once, unless the running copy is itself still starting.
constexpr std::chrono::seconds HandOverLimit{1};
// How long a later start waits for a copy that does not answer yet.
constexpr std::chrono::seconds AnswerLimit{10};

// A folder with the files of a finished first run, so that a start reads them and writes nothing.
FileContents prepare(const PreferencesFolder& folder)
{
    const FileContents files = firstRunFiles();
    if (!folder.writeAll(files))
        qWarning("the preferences folder could not be written");
    return files;
}

void checkFiles(const PreferencesFolder& folder, const FileContents& files)
{
    for (const QString& name : PlayerFile::All)
        QCOMPARE(folder.read(name), files.value(name));
}

// Ends the running copy as the system would and checks that it let go of the folder.
void quit(ProgramRun& run, const PreferencesFolder& folder)
{
    run.send(SIGTERM);
    QVERIFY2(run.waitForEnd() && run.quitNormally(), run.report().constData());
    QCOMPARE(folder.entries(), PlayerFile::All);
}

} // namespace

void SecondStartTest::secondStartBringsTheFirstForward()
{
    PreferencesFolder folder;
    const FileContents files = prepare(folder);
    ProgramRun first(folder.path());
    QVERIFY2(first.waitUntilReady(), first.report().constData());

    ProgramRun second(folder.path());
    QVERIFY2(second.waitForEnd(HandOverLimit) && second.quitNormally(), second.report().constData());
    // The second start wrote nothing, and the first runs on.
    checkFiles(folder, files);
    QVERIFY(!first.waitForEnd(0ms));
    quit(first, folder);
    checkFiles(folder, files);
}

void SecondStartTest::startsAtTheSameMomentLeaveOneCopy()
{
    for (int round = 0; round < 5; ++round) {
        PreferencesFolder folder;
        prepare(folder);
        ProgramRun a(folder.path());
        ProgramRun b(folder.path());
        const QDeadlineTimer deadline(AnswerLimit);
        bool aEnded = false;
        bool bEnded = false;
        while (!aEnded && !bEnded && !deadline.hasExpired()) {
            aEnded = a.waitForEnd(0ms);
            bEnded = b.waitForEnd(10ms);
        }
        QVERIFY2(aEnded != bEnded, "not exactly one of two starts at the same moment ended");
        ProgramRun& ended = aEnded ? a : b;
        ProgramRun& running = aEnded ? b : a;
        QVERIFY2(ended.quitNormally(), ended.report().constData());
        QVERIFY2(running.waitUntilReady(), running.report().constData());
        quit(running, folder);
    }
}

void SecondStartTest::killedCopyNeverBlocksAStart()
{
    PreferencesFolder folder;
    const FileContents files = prepare(folder);
    {
        ProgramRun killed(folder.path());
        QVERIFY2(killed.waitUntilReady(), killed.report().constData());
        killed.send(SIGKILL);
        QVERIFY2(killed.waitForEnd() && killed.wasKilled(), killed.report().constData());
    }
    // Its lock is left behind.
    QVERIFY(folder.contains(LockFile));

    ProgramRun next(folder.path());
    QVERIFY2(next.waitUntilReady(), next.report().constData());
    // The next start took the folder over and listens: a later start is handed to it.
    ProgramRun later(folder.path());
    QVERIFY2(later.waitForEnd(HandOverLimit) && later.quitNormally(), later.report().constData());
    quit(next, folder);
    checkFiles(folder, files);
}
