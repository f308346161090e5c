// The high-score file read and written without any window.
#include "tests/scores/ScoreFileTest.h"

#include "scores/ScoreFile.h"
#include "tests/scores/ScoreEntries.h"
#include "tests/support/OddFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Calls readScoreFile() and writeScoreFile() directly and compares the entries, the reported
// failure and the raw bytes. The code under test finds its file through highScoreFile(), while the
// tests reach it by this name in the fixture's folder, so the two must lead to the same place.
// Reading always yields a table, falling back to defaults when the file cannot be used; the
// failure is reported beside the entries.
const QString FileName = u"lexorinohighscores.txt"_s;

// The given entries followed by empty ones up to ten.
QStringList tenEntries(QStringList entries)
{
    // ":" is an entry with neither name nor score. Three entries gain seven of these, and a list
    // of ten or more is returned unchanged.
    while (entries.size() < ScoreTableSize)
        entries.append(u":"_s);
    return entries;
}

// The first blocks only the file itself; the second blocks the folder it would be in, so the path
// cannot even be created.
enum class Obstacle { FolderAtTheFilesPlace, FileAtTheFoldersPlace };

} // namespace

// A single read both returns the defaults and writes them. A missing file counts as a failure only
// if the defaults cannot be written either, as with the blocked folder in
// unusableFileGivesDefaults().
void ScoreFileTest::missingFileIsWrittenWithDefaults()
{
    const ScoreFileRead read = readScoreFile(highScoreFile());
    QCOMPARE(compactOf(read.entries), QStringList(10, u" :0"_s));
    QVERIFY(!read.failure);
    QCOMPARE(fixture_.readPreferencesFile(FileName), QByteArray(" \t0\n").repeated(10));
}

void ScoreFileTest::readsTheFirstTenLines_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("entries");

    QTest::newRow("three lines") << QByteArray("Ana\t50\nBo\t40\nCy\t30\n")
                                 << tenEntries({u"Ana:50"_s, u"Bo:40"_s, u"Cy:30"_s});
    QStringList twelveLines;
    QStringList firstTen;
    for (int i = 1; i <= 12; ++i) {
        // Gives "P1:99" to "P12:88"; the entries expected back end at "P10:90".
        twelveLines.append(u"P%1:%2"_s.arg(i).arg(100 - i));
        if (i <= 10)
            firstTen.append(u"P%1:%2"_s.arg(i).arg(100 - i));
    }
    QTest::newRow("twelve lines") << fileOfEntries(twelveLines) << firstTen;
    QTest::newRow("line without a TAB") << QByteArray("Ana\nBo\t40\n") << tenEntries({u"Ana:"_s, u"Bo:40"_s});
    // The score is what stands between the first and the second TAB. For "Bo" that is nothing, and
    // the 40 after it is dropped.
    QTest::newRow("three fields") << QByteArray("Ana\t50\tlate\nBo\t\t40\n") << tenEntries({u"Ana:50"_s, u"Bo:"_s});
    // An empty file is not a missing one: it gives ten empty entries, not the defaults with a
    // space and 0.
    QTest::newRow("empty file") << QByteArray() << tenEntries({});
    // A blank line keeps its place as an empty entry; Bo does not move up.
    QTest::newRow("blank line inside") << QByteArray("Ana\t5\n\nBo\t3\n")
                                       << tenEntries({u"Ana:5"_s, u":"_s, u"Bo:3"_s});
    QTest::newRow("CR LF") << QByteArray("Ana\t50\r\nBo\t40\r\n") << tenEntries({u"Ana:50"_s, u"Bo:40"_s});
    QTest::newRow("CR") << QByteArray("Ana\t50\rBo\t40\r") << tenEntries({u"Ana:50"_s, u"Bo:40"_s});
    QTest::newRow("byte-order mark") << QByteArray("\xEF\xBB\xBFQ\t5\n") << tenEntries({u"Q:5"_s});
    QTest::newRow("last line unended") << QByteArray("Ana\t50\nBo\t40") << tenEntries({u"Ana:50"_s, u"Bo:40"_s});
    // Scores are kept as text, so "12abc" survives, and spaces around the TAB are not trimmed.
    QTest::newRow("UTF-8 and odd scores")
        << u"José Núñez\t12abc\n \t \n"_s.toUtf8() << tenEntries({u"José Núñez:12abc"_s, u" : "_s});
}

void ScoreFileTest::readsTheFirstTenLines()
{
    QFETCH(QByteArray, file);
    QFETCH(QStringList, entries);
    fixture_.writePreferencesFile(FileName, file);

    const ScoreFileRead read = readScoreFile(highScoreFile());
    QCOMPARE(compactOf(read.entries), entries);
    QVERIFY(!read.failure);
    // Reading never rewrites a file that exists.
    QCOMPARE(fixture_.readPreferencesFile(FileName), file);
}

void ScoreFileTest::writesTenLinesOfNameTabScore()
{
    // The older file must be replaced whole, with nothing of it left in the result.
    fixture_.writePreferencesFile(FileName, "old\t1\n");
    QStringList eleven;
    for (int i = 0; i < 11; ++i)
        eleven.append(u"N%1:%2"_s.arg(i).arg(i * 5));
    // An empty name and, below, an empty score: both lines must still have their TAB. The scores
    // rise from entry to entry, so the expected bytes also show that writing does not sort, and
    // "N10:50" is cut as the eleventh.
    eleven[3] = u":0"_s;
    eleven[4] = u"Núñez:"_s;

    QCOMPARE(writeScoreFile(highScoreFile(), entriesOf(eleven)), std::nullopt);
    QCOMPARE(fixture_.readPreferencesFile(FileName),
             u"N0\t0\nN1\t5\nN2\t10\n\t0\nNúñez\t\nN5\t25\nN6\t30\nN7\t35\nN8\t40\nN9\t45\n"_s.toUtf8());
    // No second file may be left beside the score file after writing.
    QCOMPARE(QDir(fixture_.preferencesFolder()).entryList(QDir::Files), QStringList{FileName});
}

void ScoreFileTest::unusableFileGivesDefaults_data()
{
    QTest::addColumn<Obstacle>("obstacle");
    // Only a file that is there and cannot be read is the player's to be told of: no file is not.
    QTest::addColumn<FileFailure::Kind>("kind");
    QTest::addColumn<QString>("failure");
    QTest::newRow("a folder where the file should be")
        << Obstacle::FolderAtTheFilesPlace << FileFailure::Kind::Folder << u"it is a folder, not a file"_s;
    // The reason is the system's own text for a path that runs through a plain file.
    QTest::newRow("a file where the folder should be")
        << Obstacle::FileAtTheFoldersPlace << FileFailure::Kind::NoFile << u"Not a directory"_s;
}

void ScoreFileTest::unusableFileGivesDefaults()
{
    QFETCH(Obstacle, obstacle);
    QFETCH(FileFailure::Kind, kind);
    QFETCH(QString, failure);
    if (obstacle == Obstacle::FolderAtTheFilesPlace) {
        QVERIFY(QDir(fixture_.preferencesFolder()).mkdir(FileName));
    } else {
        fixture_.writePreferencesFile(u"blocker"_s, "not a folder");
        // The preferences folder would have to be made beneath a plain file, which cannot work.
        // The fixture's own paths come from its folder, not from this variable, so they stay
        // usable, and the next init() sets the variable again.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(fixture_.preferencesFile(u"blocker"_s) + u"/config"_s));
    }

    // One attempt to make the file, then the defaults in memory.
    const ScoreFileRead read = readScoreFile(highScoreFile());
    QCOMPARE(read.entries, defaultScores());
    QVERIFY(read.failure);
    QCOMPARE(read.failure->kind, kind);
    QCOMPARE(read.failure->reason, failure);
    QVERIFY(writeScoreFile(highScoreFile(), entriesOf({u"Ana:5"_s})).has_value());
    // The failed write changes nothing for the next read, which gives the defaults again.
    QCOMPARE(readScoreFile(highScoreFile()).entries, defaultScores());
    if (obstacle == Obstacle::FolderAtTheFilesPlace)
        QVERIFY(QFileInfo(fixture_.preferencesFile(FileName)).isDir());
    else
        QCOMPARE(fixture_.readPreferencesFile(u"blocker"_s), QByteArray("not a folder"));
}

void ScoreFileTest::unreadableFileIsToldAndKept_data()
{
    QTest::addColumn<FileKind>("kind");
    QTest::addColumn<FileFailure::Kind>("failureKind");
    QTest::addColumn<QString>("failure");
    QTest::newRow("read error part-way") << FileKind::FailingRead << FileFailure::Kind::ReadFailed
                                         << u"Input/output error"_s;
    // Opening a pipe for reading can wait forever for a writer, and an endless device never
    // reaches its end, so these must be turned down for their kind.
    QTest::newRow("named pipe") << FileKind::Fifo << FileFailure::Kind::NotOrdinary << u"it is not an ordinary file"_s;
    QTest::newRow("link to an endless device")
        << FileKind::EndlessDevice << FileFailure::Kind::NotOrdinary << u"it is not an ordinary file"_s;
}

void ScoreFileTest::unreadableFileIsToldAndKept()
{
    QFETCH(FileKind, kind);
    QFETCH(FileFailure::Kind, failureKind);
    QFETCH(QString, failure);
    // Proper content, so a read that wrongly went through would give "Ana:120" and not the
    // defaults.
    const QByteArray content = fileOfEntries(tenEntries({u"Ana:120"_s, u"Bo:95"_s}));
    makeFile(kind, fixture_.preferencesFile(FileName), content);
    const ScoreFileRead read = readScoreFile(highScoreFile());
    QCOMPARE(read.entries, defaultScores());
    QVERIFY(read.failure);
    QCOMPARE(read.failure->kind, failureKind);
    QCOMPARE(read.failure->reason, failure);
    // Reading never replaces what it could not read.
    const bool ordinary = kind == FileKind::FailingRead;
    // The file whose reading fails is still ordinary by kind; the pipe and the link must be found
    // as they were made.
    QCOMPARE(kindOf(fixture_.preferencesFile(FileName)), ordinary ? FileKind::Ordinary : kind);
    // Only the ordinary file is read back, since reading the pipe or the endless device might not
    // return.
    if (ordinary)
        QCOMPARE(fixture_.readPreferencesFile(FileName), content);
}
