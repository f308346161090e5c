// Killing the program at any moment of a run leaves each file whole: old or new, never partial.
#include "tests/e2e/CrashSafetyTest.h"

#include "samples/WordListRows.h"
#include "tests/e2e/PreferencesFolder.h"
#include "tests/e2e/ProgramRun.h"

#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTest>

#include <algorithm>
#include <thread>

using namespace Qt::StringLiterals;

namespace {

constexpr quint32 Seed = 20240613;
// Large enough that saving the word list takes a while.
constexpr int WordListRows = 300'000;

// The files before a run and after an unkilled one.
struct Forms
{
    FileContents old;
    FileContents fresh;
};

// How the killed runs ended and how often each file was found in its old form and in its new one.
struct Tally
{
    int kills = 0;
    int endedBeforeTheKill = 0;
    int leftovers = 0;
    QMap<QString, int> old;
    QMap<QString, int> fresh;
};

// The name QSaveFile gives the finished text just before it renames it over the file.
bool isSaveFileLeftover(const QString& entry)
{
    static const QRegularExpression leftover(u"^(%1|%2|%3)\\.[A-Za-z0-9]{6}$"_s.arg(
        QRegularExpression::escape(PlayerFile::Preferences), QRegularExpression::escape(PlayerFile::WordList),
        QRegularExpression::escape(PlayerFile::HighScores)));
    return leftover.match(entry).hasMatch();
}

bool formsDiffer(const Forms& forms, const QString& name)
{
    return forms.old.contains(name) != forms.fresh.contains(name) || forms.old.value(name) != forms.fresh.value(name);
}

bool holds(const PreferencesFolder& folder, const QString& name, const FileContents& form)
{
    if (!form.contains(name))
        return !folder.contains(name);
    return folder.contains(name) && folder.read(name) == form.value(name);
}

// Checks every file after one run that SIGKILL ended, or that ended by itself just before.
void checkFilesAfterKill(const PreferencesFolder& folder, const Forms& forms, bool quitNormally,
                         const QByteArray& where, Tally& tally)
{
    for (const QString& name : PlayerFile::All) {
        const bool fresh = holds(folder, name, forms.fresh);
        QVERIFY2(fresh || (!quitNormally && holds(folder, name, forms.old)),
                 QByteArray(where + name.toUtf8() + " is neither its old nor its new form").constData());
        if (formsDiffer(forms, name))
            ++(fresh ? tally.fresh : tally.old)[name];
    }
    for (const QString& entry : folder.entries()) {
        if (PlayerFile::All.contains(entry) || (entry == LockFile && !quitNormally))
            continue;
        QVERIFY2(isSaveFileLeftover(entry), QByteArray(where + "unexpected file " + entry.toUtf8()).constData());
        ++tally.leftovers;
    }
}

// Starts the program on the old files, sends SIGTERM once it is ready and SIGKILL after the delay.
void killDuringQuit(const Forms& forms, std::chrono::microseconds delay, const QByteArray& where, Tally& tally)
{
    PreferencesFolder folder;
    QVERIFY(folder.writeAll(forms.old));
    ProgramRun program(folder.path());
    QVERIFY2(program.waitUntilReady(), QByteArray(where + program.report()).constData());
    program.send(SIGTERM);
    std::this_thread::sleep_for(delay);
    program.send(SIGKILL);
    QVERIFY2(program.waitForEnd(), QByteArray(where + program.report()).constData());
    QVERIFY2(program.wasKilled() || program.quitNormally(), QByteArray(where + program.report()).constData());
    checkFilesAfterKill(folder, forms, program.quitNormally(), where, tally);
    if (!QTest::currentTestFailed())
        program.wasKilled() ? ++tally.kills : ++tally.endedBeforeTheKill;
}

void reportTally(const Tally& tally, const Forms& forms, quint32 seed)
{
    qInfo("survived %d kills (%d more runs ended before their kill), seed %u", tally.kills, tally.endedBeforeTheKill,
          seed);
    for (const QString& name : PlayerFile::All) {
        if (formsDiffer(forms, name))
            qInfo("%s: %s after %d runs, new form after %d", qPrintable(name),
                  forms.old.contains(name) ? "old form" : "missing", tally.old.value(name), tally.fresh.value(name));
    }
    qInfo("temporary files left by a kill between writing and renaming: %d", tally.leftovers);
}

// Qt Test's watchdog limits each row on its own: the kills come in batches, a row each, so that
// even a loaded machine ends every batch well within that limit.
constexpr int KillsPerBatch = 20;

void addBatches(int runs)
{
    QTest::addColumn<int>("firstRun");
    QTest::addColumn<int>("runs");
    for (int first = 0; first < runs; first += KillsPerBatch) {
        const int batch = std::min(KillsPerBatch, runs - first);
        QTest::addRow("runs %d to %d", first, first + batch - 1) << first << batch;
    }
}

// Measures one unkilled run from SIGTERM to its end, then kills as many runs after a delay drawn
// uniformly over that time. Each batch measures for itself, as the machine's load may have changed.
void killRepeatedly(const Forms& forms, int firstRun, int runs)
{
    PreferencesFolder reference;
    QVERIFY(reference.writeAll(forms.old));
    const ProgramEnding ending = runAndTerminate(reference.path());
    QVERIFY2(ending.normal, ending.report.constData());
    QCOMPARE(reference.entries(), PlayerFile::All);
    for (const QString& name : PlayerFile::All)
        QCOMPARE(reference.read(name), forms.fresh.value(name));
    const qint64 quitMicroseconds = ending.quitTime.count();
    // A seed of each batch's own, so that a batch can be run again alone.
    const quint32 seed = Seed + quint32(firstRun);
    qInfo("an unkilled quit took %lld ms; kill delays are drawn from 0 to that, seed %u", quitMicroseconds / 1000,
          seed);

    QRandomGenerator random(seed);
    Tally tally;
    for (int run = firstRun; run < firstRun + runs && !QTest::currentTestFailed(); ++run) {
        const auto delay = std::chrono::microseconds(random.bounded(quitMicroseconds + 1));
        const QByteArray where = QByteArray("run ") + QByteArray::number(run) + ", killed " +
                                 QByteArray::number(qint64(delay.count())) + " µs after SIGTERM: ";
        killDuringQuit(forms, delay, where, tally);
    }
    reportTally(tally, forms, seed);
}

} // namespace

void CrashSafetyTest::killDuringQuitLeavesOldOrNewFiles_data()
{
    addBatches(200);
}

void CrashSafetyTest::killDuringQuitLeavesOldOrNewFiles()
{
    QFETCH(int, firstRun);
    QFETCH(int, runs);
    // Files that a quit rewrites in another form, so that old and new can be told apart: the word
    // list gets LF line ends, the preferences their capital and line end. The high-score file is
    // written only when the table changes, never at a quit.
    const QByteArray scores("Ana\t120\nJosé\t95\nEva\t75\n");
    const Forms forms{{{PlayerFile::Preferences, "false"},
                       {PlayerFile::WordList, rowLines({.count = WordListRows}, "\r\n")},
                       {PlayerFile::HighScores, scores}},
                      {{PlayerFile::Preferences, "False\n"},
                       {PlayerFile::WordList, rowLines({.count = WordListRows}, "\n")},
                       {PlayerFile::HighScores, scores}}};
    killRepeatedly(forms, firstRun, runs);
}

void CrashSafetyTest::killDuringFirstRunLeavesWholeFilesOrNone_data()
{
    addBatches(100);
}

void CrashSafetyTest::killDuringFirstRunLeavesWholeFilesOrNone()
{
    QFETCH(int, firstRun);
    QFETCH(int, runs);
    // The first run makes the preferences and high-score files as it starts, the word list as it quits.
    killRepeatedly({{}, firstRunFiles()}, firstRun, runs);
}

void CrashSafetyTest::leftoverTemporaryFilesAreRemoved()
{
    // A kill between QSaveFile's last write and its rename leaves the new text under a name of its
    // own. The program reads only its three names, so such a file changes nothing; it removes
    // them at start-up, or they would pile up, one more at each such kill.
    PreferencesFolder folder;
    const FileContents strays{{PlayerFile::Preferences + u".a1B2c3"_s, "False\n"},
                              {PlayerFile::WordList + u".d4E5f6"_s, "cat\tgato\n"},
                              {PlayerFile::WordList + u".qwerty"_s, "dog\tperro\n"},
                              {PlayerFile::HighScores + u".g7H8i9"_s, "Ana\t120\n"}};
    // Files of the same look that are not the game's own leftovers.
    const FileContents others{{PlayerFile::WordList + u".bak"_s, "cat\tgato\n"},
                              {PlayerFile::WordList + u".d4E5f6g"_s, "cat\tgato\n"},
                              {u"notes.txt.a1B2c3"_s, "notes\n"}};
    QVERIFY(folder.writeAll(strays));
    QVERIFY(folder.writeAll(others));
    const ProgramEnding ending = runAndTerminate(folder.path());
    QVERIFY2(ending.normal, ending.report.constData());
    const FileContents firstRun = firstRunFiles();
    for (const QString& name : PlayerFile::All)
        QCOMPARE(folder.read(name), firstRun.value(name));
    QStringList expectedEntries = PlayerFile::All + others.keys();
    expectedEntries.sort();
    QCOMPARE(folder.entries(), expectedEntries);
    for (auto other = others.cbegin(); other != others.cend(); ++other)
        QCOMPARE(folder.read(other.key()), other.value());
}
