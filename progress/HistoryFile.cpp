// The record of finished tests, lexorinohistory.txt: a header line naming the columns, then one
// line a question, its cells separated by TAB.
#include "progress/HistoryFile.h"

#include "framework/core/Text.h"

using namespace Qt::StringLiterals;

namespace {

// The order is that of the names in Header and of the cells that testCells and questionCells put
// together; parseLine picks cells by it. A new column has to go into all of them at the same
// place, before ColumnCount.
enum Column { Ended, Score, Kind, Number, Spanish, English, Answer, Result, ColumnCount };

// readHistoryLines compares the first line with this text exactly, so changing a name here makes
// it refuse every record already written.
const QString Header = u"ended\tscore\tkind\tquestion\tspanish\tenglish\tanswer\tresult"_s;
const QString OrdinaryKind = u"test"_s;
const QString RepeatKind = u"repeat"_s;
const QString RightResult = u"right"_s;
const QString WrongResult = u"wrong"_s;

QString endedText(const TestRecord& test)
{
    // UTC keeps the moment the same when the player's time zone changes. The format holds whole
    // seconds, so fractions of a second are not read back.
    return test.ended.toUTC().toString(Qt::ISODate);
}

// The columns a line of the test shares with every other.
QStringList testCells(const TestRecord& test)
{
    return {endedText(test), QString::number(test.score), test.repeat ? RepeatKind : OrdinaryKind};
}

QStringList questionCells(const QStringList& testCells, qsizetype number, const AskedQuestion& question)
{
    // A TAB or line break left inside a text would change the number of cells on the line, and
    // parseLine would then drop the question.
    return testCells + QStringList{QString::number(number), onOneLine(question.spanish), onOneLine(question.english),
                                   onOneLine(question.answer), question.right ? RightResult : WrongResult};
}

qsizetype utf8Bytes(QStringView text)
{
    qsizetype bytes = 0;
    // A character beyond the 16-bit range is two surrogates in a QString and four bytes in UTF-8,
    // so each half counts 2. For the others, "n" is 1, "ñ" 2 and "€" 3.
    for (const QChar c : text)
        bytes += c.unicode() < 0x80 ? 1 : c.unicode() < 0x800 ? 2 : c.isSurrogate() ? 2 : 3;
    return bytes;
}

// The cells and the TABs and line end between them.
qsizetype lineBytes(const QStringList& cells)
{
    // Eight cells have seven TABs between them and one line end after them, so the extra bytes
    // equal the number of cells.
    qsizetype bytes = cells.size();
    for (const QString& cell : cells)
        bytes += utf8Bytes(cell);
    return bytes;
}

std::optional<qint32> wholeNumber(QStringView text)
{
    bool ok = false;
    const qint32 number = text.toInt(&ok);
    // toInt gives 0 for text that is no number, so only ok tells a real 0 from a failure.
    return ok ? std::optional(number) : std::nullopt;
}

// One line read: the test's columns and the question; nullopt for a line that is not one.
struct QuestionLine
{
    TestRecord test;
    qint32 number = 0;
    AskedQuestion question;
};

std::optional<QuestionLine> parseLine(QStringView line)
{
    const QList<QStringView> cells = line.split(u'\t');
    // Empty cells are kept by split, so a question left without an answer still has its eight
    // cells; a lost or an extra TAB rejects the line.
    if (cells.size() != ColumnCount)
        return std::nullopt;
    const QDateTime ended = QDateTime::fromString(cells[Ended].toString(), Qt::ISODate);
    const std::optional<qint32> score = wholeNumber(cells[Score]);
    const std::optional<qint32> number = wholeNumber(cells[Number]);
    const bool kindKnown = cells[Kind] == OrdinaryKind || cells[Kind] == RepeatKind;
    const bool resultKnown = cells[Result] == RightResult || cells[Result] == WrongResult;
    if (!ended.isValid() || !score || !number || !kindKnown || !resultKnown)
        return std::nullopt;
    // The test's list of questions starts empty; readHistoryLines adds the question to whichever
    // test the line belongs to.
    return QuestionLine{
        {ended.toUTC(), *score, cells[Kind] == RepeatKind, {}},
        *number,
        {cells[Spanish].toString(), cells[English].toString(), cells[Answer].toString(), cells[Result] == RightResult}};
}

// A test's lines share its columns and count its questions up; anything else starts the next test.
bool continues(const TestRecord& test, qint32 lastNumber, const QuestionLine& line)
{
    // The number only has to grow, so a left-out line does not cut a test in two: 4 may follow 2.
    // Two tests alike in time, score and kind still come apart, since the second starts again at
    // 1.
    return line.test.ended == test.ended && line.test.score == test.score && line.test.repeat == test.repeat &&
           line.number > lastNumber;
}

} // namespace

PlayerFile historyFile()
{
    return PlayerFile(u"lexorinohistory.txt"_s);
}

std::optional<QList<TestRecord>> readHistoryLines(TextInputStream& stream)
{
    QList<TestRecord> tests;
    if (stream.atEnd())
        return tests;
    if (stream.nextLine() != Header)
        return std::nullopt;
    qint32 lastNumber = 0;
    while (!stream.atEnd()) {
        std::optional<QuestionLine> line = parseLine(stream.nextLine());
        if (!line)
            continue;
        // The comparison comes before the move, which takes only the line's test; its question and
        // number are still whole for the lines below.
        if (tests.isEmpty() || !continues(tests.last(), lastNumber, *line))
            tests.append(std::move(line->test));
        tests.last().questions.append(std::move(line->question));
        lastNumber = line->number;
    }
    return tests;
}

void writeHistoryLines(TextOutputStream& stream, const QList<TestRecord>& tests)
{
    stream.WriteLine(Header);
    for (const TestRecord& test : tests) {
        const QStringList shared = testCells(test);
        // Questions are numbered from 1 in each test, which continues relies on. A test without
        // questions writes no line and so is not there when the record is read again.
        for (qsizetype i = 0; i < test.questions.size(); ++i)
            stream.WriteLine(questionCells(shared, i + 1, test.questions[i]).join(u'\t'));
    }
}

qsizetype historyHeaderBytes()
{
    return utf8Bytes(Header) + 1;
}

qsizetype historyBytes(const TestRecord& test)
{
    const QStringList shared = testCells(test);
    qsizetype bytes = 0;
    // Measured on the very cells that writeHistoryLines joins, so a change to questionCells
    // reaches both.
    for (qsizetype i = 0; i < test.questions.size(); ++i)
        bytes += lineBytes(questionCells(shared, i + 1, test.questions[i]));
    return bytes;
}
