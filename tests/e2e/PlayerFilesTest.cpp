// The program's three files, and the record of tests, across whole runs: started as a separate process, ended by
// SIGTERM.
#include "tests/e2e/PlayerFilesTest.h"

#include "samples/WordListRows.h"
#include "tests/e2e/PreferencesFolder.h"
#include "tests/e2e/ProgramRun.h"

#include <QTest>

#include <csignal>

namespace {

// 1,048,576, which 2 and 4 divide evenly: 5 * MegaByte / 2 two-byte pieces and 5 * MegaByte / 4
// four-byte pieces both come to exactly 5,242,880 bytes.
constexpr qsizetype MegaByte = 1 << 20;

// Runs the program with one file in place and checks what the quit leaves in it.
void checkQuitLeaves(const QString& name, const QByteArray& content, const QByteArray& expected)
{
    // A failed check returns from this helper, not from the test function that called it, so the
    // callers have it as their last step.
    PreferencesFolder folder;
    // The other two files are missing at the start, so the run has to create them before the
    // folder can hold the three names checked below.
    QVERIFY(folder.write(name, content));
    const ProgramEnding ending = runAndTerminate(folder.path());
    QVERIFY2(ending.normal, ending.report.constData());
    // An exact list: a lock or temporary file left behind fails here as surely as a missing file
    // does.
    QCOMPARE(folder.entries(), PlayerFile::All);
    const QByteArray left = folder.read(name);
    // The sizes first: comparing megabytes of text would say little more than that they differ.
    QCOMPARE(left.size(), expected.size());
    QCOMPARE(left, expected);
}

} // namespace

void PlayerFilesTest::firstRunWritesTheDefaults()
{
    PreferencesFolder folder;
    const ProgramEnding ending = runAndTerminate(folder.path());
    QVERIFY2(ending.normal, ending.report.constData());
    QCOMPARE(folder.entries(), PlayerFile::All);
    QCOMPARE(folder.read(PlayerFile::Preferences), QByteArray("True\n"));
    // Ten places, each with a single blank as the name and 0 as the score.
    QCOMPARE(folder.read(PlayerFile::HighScores), QByteArray(" \t0\n").repeated(10));

    const QByteArrayList rows = folder.read(PlayerFile::WordList).split('\n');
    const QByteArrayList builtIn = firstRunFiles().value(PlayerFile::WordList).split('\n');
    // 1,840 rows and the empty piece after the last LF. The number is fixed here so that an
    // expected list that came back short cannot agree with a file that is short in the same way.
    QCOMPARE(builtIn.size(), 1841);
    // Every line, the last one too, ends in LF, so both lists end with an empty piece.
    QCOMPARE(rows.size(), builtIn.size());
    // Row by row, so that a failure shows the pair that differs. The size check above keeps
    // builtIn.at(row) in range.
    for (qsizetype row = 0; row < rows.size(); ++row)
        QCOMPARE(rows.at(row), builtIn.at(row));
    // Literal rows from both ends of the list, so that the test does not rest on firstRunFiles()
    // alone. Index 1839 is the last of the 1,840 rows, and the empty piece follows it.
    QCOMPARE(rows.first(), QByteArray("ability\thabilidad"));
    QCOMPARE(rows.at(1839), QByteArray("zero\tcero"));
    QCOMPARE(rows.last(), QByteArray());
}

// What the program writes must read back to the same thing: the second run starts from the first
// run's own output. The bytes are compared, so the test holds whether the second quit rewrites a
// file or leaves it alone.
void PlayerFilesTest::secondRunChangesNothing()
{
    PreferencesFolder folder;
    const ProgramEnding first = runAndTerminate(folder.path());
    QVERIFY2(first.normal, first.report.constData());
    FileContents written;
    for (const QString& name : PlayerFile::All)
        written.insert(name, folder.read(name));

    const ProgramEnding second = runAndTerminate(folder.path());
    QVERIFY2(second.normal, second.report.constData());
    QCOMPARE(folder.entries(), PlayerFile::All);
    for (const QString& name : PlayerFile::All)
        QCOMPARE(folder.read(name), written.value(name));
}

void PlayerFilesTest::everySystemEndSavesTheFiles_data()
{
    QTest::addColumn<QList<int>>("signals");
    QTest::newRow("SIGTERM") << QList<int>{SIGTERM};
    QTest::newRow("SIGINT") << QList<int>{SIGINT};
    QTest::newRow("SIGHUP") << QList<int>{SIGHUP};
    // The second signal follows without a pause. It arrives while the program is quitting, or
    // merges with the first if that is still pending, as ordinary signals do not queue. In both
    // cases the quit must finish normally.
    QTest::newRow("SIGTERM twice") << QList<int>{SIGTERM, SIGTERM};
    // Different signals cannot merge into one. runAndTerminate waits until the program catches
    // both before it sends the first, since the default action of either would end the process
    // without a save.
    QTest::newRow("SIGHUP, then SIGTERM") << QList<int>{SIGHUP, SIGTERM};
}

void PlayerFilesTest::everySystemEndSavesTheFiles()
{
    QFETCH(QList<int>, signals);
    PreferencesFolder folder;
    // Files that the quit rewrites in another form, so that the test sees that it wrote them.
    QVERIFY(folder.write(PlayerFile::Preferences, "false"));
    // Saved again, the CR LF ends become LF, so an untouched list cannot pass for a written one.
    QVERIFY(folder.write(PlayerFile::WordList, "cat\tgato\r\ndog\tperro\r\n"));
    const ProgramEnding ending = runAndTerminate(folder.path(), signals);
    QVERIFY2(ending.normal, ending.report.constData());
    QCOMPARE(folder.read(PlayerFile::Preferences), QByteArray("False\n"));
    QCOMPARE(folder.read(PlayerFile::WordList), QByteArray("cat\tgato\ndog\tperro\n"));
}

// Sound stays on when the first line is the word "true" and nothing else; other content turns it
// off, and the quit writes the result back as "True" or "False" with LF. An empty file therefore
// gives False, while a missing one gives True, as firstRunWritesTheDefaults checks.
void PlayerFilesTest::preferencesFile_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QByteArray>("expected");
    // Edited by hand. The first line decides, in any letter case; the rest is dropped.
    QTest::newRow("False") << QByteArray("False\n") << QByteArray("False\n");
    QTest::newRow("false without a line end") << QByteArray("false") << QByteArray("False\n");
    QTest::newRow("TRUE") << QByteArray("TRUE\n") << QByteArray("True\n");
    QTest::newRow("True without a line end") << QByteArray("True") << QByteArray("True\n");
    // Blanks are not trimmed, so this line is not the word.
    QTest::newRow("leading blank") << QByteArray(" True\n") << QByteArray("False\n");
    QTest::newRow("trailing blank") << QByteArray("True \n") << QByteArray("False\n");
    QTest::newRow("yes") << QByteArray("yes\n") << QByteArray("False\n");
    QTest::newRow("1") << QByteArray("1\n") << QByteArray("False\n");
    QTest::newRow("True, then more lines") << QByteArray("True\nFalse\nsound=off\n") << QByteArray("True\n");
    // The empty line counts as the first line; the True below it is not looked for.
    QTest::newRow("empty first line") << QByteArray("\nTrue\n") << QByteArray("False\n");
    // Truncated.
    QTest::newRow("empty file") << QByteArray() << QByteArray("False\n");
    QTest::newRow("cut in the word") << QByteArray("Tr") << QByteArray("False\n");
    QTest::newRow("cut in a UTF-8 sequence") << QByteArray("Tru\xC3") << QByteArray("False\n");
    // Oversized.
    QTest::newRow("True, then 5 MB") << QByteArray("True\n") + QByteArray("x\n").repeated(5 * MegaByte / 2)
                                     << QByteArray("True\n");
    // The whole line is compared, not its first four letters.
    QTest::newRow("one line of 5 MB") << QByteArray("True").repeated(5 * MegaByte / 4) << QByteArray("False\n");
    // Malformed.
    QTest::newRow("NUL bytes") << QByteArray("\0\0\0\0\n", 5) << QByteArray("False\n");
    // The length is given because the constructor would otherwise stop at the NUL and leave a
    // plain "True", which reads as sound on.
    QTest::newRow("True with a NUL") << QByteArray("True\0\n", 6) << QByteArray("False\n");
    QTest::newRow("invalid UTF-8") << QByteArray("\xFF\xFETrue\n") << QByteArray("False\n");
    // Not decoded as UTF-16 in spite of its byte-order mark: the NULs between the letters keep the
    // line from matching.
    QTest::newRow("UTF-16") << QByteArray("\xFF\xFET\0r\0u\0e\0\n\0", 12) << QByteArray("False\n");
    // The CR belongs to the line end; kept in the line, it would make "True\r" read as False.
    QTest::newRow("CR LF") << QByteArray("True\r\n") << QByteArray("True\n");
    QTest::newRow("CR") << QByteArray("True\rFalse\r") << QByteArray("True\n");
    QTest::newRow("byte-order mark") << QByteArray("\xEF\xBB\xBFTrue\n") << QByteArray("True\n");
}

void PlayerFilesTest::preferencesFile()
{
    QFETCH(QByteArray, content);
    QFETCH(QByteArray, expected);
    checkQuitLeaves(PlayerFile::Preferences, content, expected);
}

void PlayerFilesTest::wordListFile_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QByteArray>("expected");
    // Edited by hand: rows stay in the file's order, cells verbatim.
    const QByteArray edited("zebra\tcebra\nárbol\ttree\n¿qué?\twhat?\nI’m sorry\tlo siento\n");
    QTest::newRow("few rows, any order, accents") << edited << edited;
    QTest::newRow("no line end after the last row")
        << QByteArray("cat\tgato\ndog\tperro") << QByteArray("cat\tgato\ndog\tperro\n");
    // Cells are not trimmed, and a line holding just a TAB is a row of two empty cells. Unlike a
    // line with nothing in it, it does not end the list.
    QTest::newRow("spaces and empty cells")
        << QByteArray(" a \t b \n\tuno\nhouse\t\n\t\n") << QByteArray(" a \t b \n\tuno\nhouse\t\n\t\n");
    QTest::newRow("duplicates") << QByteArray("cat\tgato\ncat\tgato\n") << QByteArray("cat\tgato\ncat\tgato\n");
    // Truncated: a cut line is a row like any other.
    QTest::newRow("cut in the Spanish cell") << QByteArray("cat\tgato\ndog\tpe") << QByteArray("cat\tgato\ndog\tpe\n");
    // The missing cell is saved as an empty one, so the row gains its TAB.
    QTest::newRow("cut before the TAB") << QByteArray("cat\tgato\ndo") << QByteArray("cat\tgato\ndo\t\n");
    // A sequence cut off by the end of the file does not make the file Windows-1252: the lone byte
    // becomes U+FFFD, saved as EF BF BD.
    QTest::newRow("cut in a UTF-8 sequence")
        << QByteArray("cat\tgato\nboy\tni\xC3") << QByteArray("cat\tgato\nboy\tni\xEF\xBF\xBD\n");
    // One U+FFFD for each of the two bytes left, then the TAB of the empty second cell.
    QTest::newRow("cut in a three-byte sequence")
        << QByteArray("I\xE2\x80") << QByteArray("I\xEF\xBF\xBD\xEF\xBF\xBD\t\n");
    QTest::newRow("empty file") << QByteArray() << QByteArray();
    // Oversized: no row limit.
    const QByteArray halfAMillionRows = rowLines({.count = 500'000}, "\n");
    QTest::newRow("500,000 rows, 20 MB") << halfAMillionRows << halfAMillionRows;
    // "ñ" takes two bytes in UTF-8, hence the division by 2. The short row behind it shows that
    // reading goes on after the huge cell.
    const QByteArray longCell = QByteArray("long\t") + QByteArray("ñ").repeated(5 * MegaByte / 2) + "\nshort\tcorto\n";
    QTest::newRow("a cell of 5 MB") << longCell << longCell;
    // Malformed. A NUL is a character like any other.
    QTest::newRow("binary with NUL bytes") << QByteArray("\x7F"
                                                         "ELF\x02\x01\0\0\t\0\x03\0\n\0\0\0\0",
                                                         17)
                                           << QByteArray("\x7F"
                                                         "ELF\x02\x01\0\0\t\0\x03\0\n\0\0\0\0\t\n",
                                                         19);
    // Not UTF-8: read as Windows-1252, as an editor of that encoding saved it, and saved as UTF-8.
    QTest::newRow("Windows-1252 edited by hand")
        << QByteArray("ni\xF1o\tchild\n\x93hi\x94\tHola\n") << QByteArray("niño\tchild\n“hi”\tHola\n");
    QTest::newRow("stray bytes") << QByteArray("caf\xE9\tcoffee\n\xFF\tx\n") << QByteArray("café\tcoffee\nÿ\tx\n");
    // ED A0 80 would stand for a surrogate, which UTF-8 does not allow, so the bytes are read
    // singly: í, a no-break space (C2 A0 in UTF-8) and €.
    QTest::newRow("encoded surrogate") << QByteArray("a\xED\xA0\x80\tb\n") << QByteArray("aí\xC2\xA0€\tb\n");
    // C0 AF is a two-byte form of "/", also not allowed in UTF-8, so it is read as À and ¯.
    QTest::newRow("overlong encoding") << QByteArray("a\xC0\xAF\tb\n") << QByteArray("aÀ¯\tb\n");
    // U+1F600 takes two UTF-16 units in a QString; they must come back as the same four bytes.
    QTest::newRow("four-byte character") << QByteArray("smile\t\xF0\x9F\x98\x80\n")
                                         << QByteArray("smile\t\xF0\x9F\x98\x80\n");
    QTest::newRow("CR LF") << QByteArray("cat\tgato\r\ndog\tperro\r\n") << QByteArray("cat\tgato\ndog\tperro\n");
    QTest::newRow("CR") << QByteArray("cat\tgato\rdog\tperro\r") << QByteArray("cat\tgato\ndog\tperro\n");
    // The literal is split because "c" and "a" are hex digits and would be taken into the \xBF
    // escape.
    QTest::newRow("byte-order mark") << QByteArray("\xEF\xBB\xBF"
                                                   "cat\tgato\n")
                                     << QByteArray("cat\tgato\n");
    QTest::newRow("lines without TAB") << QByteArray("house\nhome\n") << QByteArray("house\t\nhome\t\n");
    QTest::newRow("third field") << QByteArray("one\tuno\textra\n") << QByteArray("one\tuno\n");
    // An empty line ends the list: the rows after it are not read, so the save drops them.
    QTest::newRow("empty line in the middle") << QByteArray("cat\tgato\n\ndog\tperro\n") << QByteArray("cat\tgato\n");
    QTest::newRow("empty CR LF line in the middle")
        << QByteArray("cat\tgato\r\n\r\ndog\tperro\r\n") << QByteArray("cat\tgato\n");
    // The list ends before its first row and is saved empty. The built-in words replace a missing
    // file, not an empty list.
    QTest::newRow("empty first line") << QByteArray("\ncat\tgato\n") << QByteArray();
}

void PlayerFilesTest::wordListFile()
{
    QFETCH(QByteArray, content);
    QFETCH(QByteArray, expected);
    checkQuitLeaves(PlayerFile::WordList, content, expected);
}

void PlayerFilesTest::highScoreFileIsLeftAsItWas_data()
{
    // The file is written only when the table changes, which a quit does not do: whatever was
    // read, and however, the file stays as it was.
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("other names") << QByteArray("Ana\t120\nJosé\t95\nMüller\t80\nEva\t75\nLi\t60\n"
                                               "Tom\t50\nZoë\t40\nSam\t30\nIñigo\t20\nBo\t10\n");
    QTest::newRow("three lines") << QByteArray("Ana\t120\nJosé\t95\nEva\t75\n");
    QTest::newRow("cut in a line") << QByteArray("Ana\t120\nJo");
    QTest::newRow("cut in a UTF-8 sequence") << QByteArray("Ana\t120\nJos\xC3");
    QTest::newRow("empty file") << QByteArray();
    // Far more lines than the table's ten places, and still none is cut off.
    QTest::newRow("100,000 lines") << QByteArray("Ana\t120\n").repeated(100'000);
    QTest::newRow("binary with NUL bytes") << QByteArray("\x7F"
                                                         "ELF\x02\x01\0\0\t\0\x03\0\n\0\0\0\0",
                                                         17);
    QTest::newRow("invalid UTF-8") << QByteArray("Jos\xE9\t95\n\xFF\xFE\t\xFF\n");
    // The last number is larger than 64 bits can hold.
    QTest::newRow("not numbers") << QByteArray("Ana\tmany\nBo\t-5\nEva\t1e9\nLi\t99999999999999999999\n");
    QTest::newRow("CR LF") << QByteArray("Ana\t120\r\nBo\t10\r\n");
    QTest::newRow("byte-order mark") << QByteArray("\xEF\xBB\xBF"
                                                   "Ana\t120\n");
    QTest::newRow("lines without TAB") << QByteArray("Ana\nBo\n");
    QTest::newRow("three fields") << QByteArray("Ana\t120\textra\n");
    QTest::newRow("empty lines") << QByteArray("\n\n\nAna\t120\n");
}

void PlayerFilesTest::highScoreFileIsLeftAsItWas()
{
    QFETCH(QByteArray, content);
    // The helper also expects the other two files to be there, so the run did save while it left
    // this one alone.
    checkQuitLeaves(PlayerFile::HighScores, content, content);
}

void PlayerFilesTest::recordOfTestsIsLeftAsItWas_data()
{
    // Only a finished test or clearing it writes the record, and a run that finishes none leaves it
    // byte for byte, whatever it holds; nothing reads it before it is needed.
    QTest::addColumn<QByteArray>("content");
    const QByteArray header = "ended\tscore\tkind\tquestion\tspanish\tenglish\tanswer\tresult\n";
    QTest::newRow("a test") << header + "2026-12-14T12:00:00Z\t-14\ttest\t1\tcasa\thouse\thome\twrong\n";
    // The word list has its CR LF turned into LF by a quit; here the mixed line ends must stay.
    QTest::newRow("CR LF") << header + "2026-12-14T12:00:00Z\t-14\ttest\t1\tcasa\thouse\thome\twrong\r\n";
    QTest::newRow("not a record") << QByteArray("house\tcasa\n");
    QTest::newRow("empty file") << QByteArray();
}

void PlayerFilesTest::recordOfTestsIsLeftAsItWas()
{
    QFETCH(QByteArray, content);
    const QString history = QStringLiteral("lexorinohistory.txt");
    PreferencesFolder folder;
    QVERIFY(folder.write(history, content));
    const ProgramEnding ending = runAndTerminate(folder.path());
    QVERIFY2(ending.normal, ending.report.constData());
    // Four names, so checkQuitLeaves, which expects exactly three, does not fit here. The record
    // sorts between the scores and the word list. The outer parentheses keep the commas in the
    // braces from splitting the macro's arguments.
    QCOMPARE(folder.entries(),
             (QStringList{PlayerFile::Preferences, PlayerFile::HighScores, history, PlayerFile::WordList}));
    QCOMPARE(folder.read(history), content);
}
