// The record's file: its lines as written, read back, and read as a player's disk may hold them.
#include "tests/progress/HistoryFileTest.h"

#include "framework/core/Files.h"
#include "progress/HistoryFile.h"
#include "tests/progress/SeededHistory.h"
#include "tests/support/FileBytes.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

using Tests = QList<TestRecord>;

// The second question holds a TAB, a line feed and a carriage return inside its cells, so what is
// written differs from what is held here.
const TestRecord Ordinary{noonOf(2026, 12, 14),
                          4,
                          false,
                          {{u"casa"_s, u"house"_s, u"house"_s, true}, {u"pa\tn"_s, u"bread"_s, u"bre\nad\r"_s, false}}};
// Covers what Ordinary does not: a negative score, the repeat kind, a time whose parts need
// leading zeros, and text outside ASCII, including a sign outside the first plane.
const TestRecord Repeat{QDateTime(QDate(2026, 12, 15), QTime(9, 5, 7), Qt::UTC),
                        -2,
                        true,
                        {{u"¿qué tal?"_s, u"how are you? 😀"_s, u"fine"_s, false}}};

// A file that is refused becomes a list with one default record, not an empty list, so a
// comparison can tell it from a record without tests.
Tests read(const QByteArray& bytes)
{
    TextInputStream stream(bytes, HistoryFileEncoding);
    return readHistoryLines(stream).value_or(Tests{{}});
}

} // namespace

void HistoryFileTest::writesOneLineAQuestionUnderTheHeader()
{
    const FolderItem file(folder_.filePath(HistoryFile));
    QCOMPARE(file.WriteTextFile([](TextOutputStream& stream) {
        writeHistoryLines(stream, {Ordinary, Repeat});
    }),
             std::nullopt);
    // A TAB or a line break in a cell would split the line, and becomes a space.
    QCOMPARE(readFile(file.path()), HistoryHeader + "2026-12-14T12:00:00Z\t4\ttest\t1\tcasa\thouse\thouse\tright\n"
                                                    "2026-12-14T12:00:00Z\t4\ttest\t2\tpa n\tbread\tbre ad \twrong\n"
                                                    "2026-12-15T09:05:07Z\t-2\trepeat\t1\t¿qué tal?\thow are you? "
                                                    "😀\tfine\twrong\n");
}

// Tests that ended in the same second with the same score are still told apart, by their questions'
// numbers starting again.
void HistoryFileTest::readsBackWhatItWrote()
{
    // The twin has Ordinary's date, score and kind, so the step from question 2 back to question 1
    // is the one thing that separates them in the file.
    TestRecord twin = Ordinary;
    twin.questions.first().answer = u"home"_s;
    const Tests tests{Ordinary, twin, Repeat};
    const FolderItem file(folder_.filePath(HistoryFile));
    QCOMPARE(file.WriteTextFile([&tests](TextOutputStream& stream) { writeHistoryLines(stream, tests); }),
             std::nullopt);

    Tests expected = tests;
    // Ordinary and its twin both lose the TAB and line breaks of their second question, as the
    // file holds spaces there: "bre\nad\r" comes back as "bre ad ". Repeat comes back unchanged.
    for (qsizetype test : {0, 1}) {
        expected[test].questions[1].spanish = u"pa n"_s;
        expected[test].questions[1].answer = u"bre ad "_s;
    }
    QCOMPARE(read(readFile(file.path())), expected);
}

void HistoryFileTest::readsAsFound_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // Each test as its date, score, kind and questions' Spanish; nullopt when the file is no record.
    QTest::addColumn<std::optional<QStringList>>("expected");

    // The two lines agree in date, score and kind and are numbered 1 and 2, so they read as one
    // test, "uno dos". The rows below vary this pair.
    const QByteArray first = "2026-03-03T12:00:00Z\t-8\ttest\t1\tuno\tone\ttwo\twrong\n";
    const QByteArray second = "2026-03-03T12:00:00Z\t-8\ttest\t2\tdos\ttwo\ttwo\tright\n";
    const QStringList oneTest{u"2026-03-03T12:00:00Z -8 test: uno dos"_s};
    QTest::newRow("as written") << HistoryHeader + first + second << std::optional(oneTest);
    // The replacement applies to the header and lines alone, and the three bytes of the mark go in
    // front. Neither the mark nor the carriage returns may spoil the header or the last cell.
    QTest::newRow("CR LF and a byte-order mark")
        << "\xEF\xBB\xBF" + QByteArray(HistoryHeader + first + second).replace("\n", "\r\n") << std::optional(oneTest);
    // Blank lines are passed over and do not end a test: the question after them still joins the
    // one before.
    QTest::newRow("blank lines") << HistoryHeader + "\n" + first + "\n\n" + second << std::optional(oneTest);
    // The byte F3 followed by n is not valid UTF-8, so the accent can come out right only if the
    // bytes are read as Windows-1252.
    QTest::newRow("Windows-1252") << HistoryHeader + "2026-03-03T12:00:00Z\t-8\ttest\t1\tacci\xF3n\tone\ttwo\twrong\n"
                                  << std::optional(QStringList{u"2026-03-03T12:00:00Z -8 test: acción"_s});
    // Each line spoils one thing: the month, the score, the kind, the question number, the
    // verdict, or the count of cells, one short and one over. It stands between two good lines, so
    // the row also shows that dropping it does not split their test.
    for (const char* broken : {"2026-13-03T12:00:00Z\t-8\ttest\t1\tmal\tone\ttwo\twrong\n",
                               "2026-03-03T12:00:00Z\tmany\ttest\t1\tmal\tone\ttwo\twrong\n",
                               "2026-03-03T12:00:00Z\t-8\tquiz\t1\tmal\tone\ttwo\twrong\n",
                               "2026-03-03T12:00:00Z\t-8\ttest\tfirst\tmal\tone\ttwo\twrong\n",
                               "2026-03-03T12:00:00Z\t-8\ttest\t1\tmal\tone\ttwo\tmaybe\n",
                               "2026-03-03T12:00:00Z\t-8\ttest\t1\tmal\tone\ttwo\n",
                               "2026-03-03T12:00:00Z\t-8\ttest\t1\tmal\tone\ttwo\twrong\textra\n"})
        QTest::newRow(qPrintable(u"left out: "_s + QString::fromUtf8(broken).trimmed()))
            << HistoryHeader + first + broken + second << std::optional(oneTest);
    // Numbers 1, 2, 1 under the same date and score make two tests, the second with one question.
    QTest::newRow("a new test where the numbers start again")
        << HistoryHeader + first + second + first
        << std::optional(oneTest + QStringList{u"2026-03-03T12:00:00Z -8 test: uno"_s});
    // The numbers still rise from 1 to 2, but the score goes from -8 to 100, which is enough to
    // begin a new test. That test is kept although it starts at question 2.
    QTest::newRow("a new test where the score changes")
        << HistoryHeader + first + QByteArray(second).replace("-8", "100")
        << std::optional(QStringList{u"2026-03-03T12:00:00Z -8 test: uno"_s, u"2026-03-03T12:00:00Z 100 test: dos"_s});
    // An empty file is a record without tests, so the result is an empty list. Without the header,
    // as two rows further on, there is no list at all.
    QTest::newRow("an empty file") << QByteArray() << std::optional(QStringList{});
    QTest::newRow("the header alone") << HistoryHeader << std::optional(QStringList{});
    QTest::newRow("no header") << first + second << std::optional<QStringList>();
    QTest::newRow("a word list") << QByteArray("house\tcasa\n") << std::optional<QStringList>();
}

void HistoryFileTest::readsAsFound()
{
    QFETCH(QByteArray, bytes);
    QFETCH(std::optional<QStringList>, expected);
    TextInputStream stream(bytes, HistoryFileEncoding);
    const std::optional<Tests> tests = readHistoryLines(stream);
    // Compared first, because both values are read below. When both are empty the row is done.
    QCOMPARE(tests.has_value(), expected.has_value());
    if (!tests)
        return;
    QStringList described;
    for (const TestRecord& test : *tests) {
        QStringList spanish;
        for (const AskedQuestion& question : test.questions)
            spanish.append(question.spanish);
        // Gives the form the rows use, such as "2026-03-03T12:00:00Z -8 test: uno dos". The
        // English, the answers and the verdicts are left out here; readsBackWhatItWrote compares
        // whole records.
        described.append(test.ended.toString(Qt::ISODate) + u' ' + QString::number(test.score) + u' ' +
                         (test.repeat ? u"repeat"_s : u"test"_s) + u": "_s + spanish.join(u' '));
    }
    QCOMPARE(described, *expected);
}

// The record's bound is in the file's bytes: accents, signs outside the first plane and the TABs
// made spaces count as they are written.
void HistoryFileTest::bytesCountedAsWritten()
{
    // Ordinary comes twice so that the sum is also tried on a test already counted.
    const Tests tests{Ordinary, Repeat, Ordinary};
    const FolderItem file(folder_.filePath(HistoryFile));
    QCOMPARE(file.WriteTextFile([&tests](TextOutputStream& stream) { writeHistoryLines(stream, tests); }),
             std::nullopt);
    // The header and the tests are counted apart and must add up to the file's size. The length of
    // the strings would not do: in UTF-8 an é is 2 bytes and the 😀 is 4, while a QString holds
    // them as 1 and 2 units.
    qsizetype counted = historyHeaderBytes();
    for (const TestRecord& test : tests)
        counted += historyBytes(test);
    QCOMPARE(counted, readFile(file.path()).size());
}
