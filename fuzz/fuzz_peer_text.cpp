// Fuzzes the readers of comma- and semicolon-separated text and of KWordQuiz's CSV, and how Load
// File tells them apart.
#include "framework/core/Files.h"
#include "fuzz/FuzzSupport.h"
#include "fuzz/PeerRowChecks.h"
#include "import/KWordQuizCsv.h"
#include "import/SeparatedText.h"

#include <algorithm>
#include <functional>

namespace {

using RowRule = std::function<bool(QStringView line, const QString& first, const QString& second)>;

QString lineAt(const std::vector<QString>& lines, std::size_t index)
{
    return index < lines.size() ? lines[index] : QString();
}

// Quizlet splits at a comma that no blank follows.
bool isBareComma(QStringView text, qsizetype position)
{
    return text[position] == u',' && (position + 1 == text.size() || !text[position + 1].isSpace());
}

bool holdsBareComma(QStringView text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (isBareComma(text, i))
            return true;
    }
    return false;
}

// Term and definition apart at the line's last bare comma; a line without one is a term alone.
bool isQuizletRow(QStringView line, const QString& term, const QString& definition)
{
    if (line == term)
        return definition.isEmpty() && !holdsBareComma(line);
    const QString joined = term + u',' + definition;
    return line == joined && isBareComma(joined, term.size()) && !holdsBareComma(definition);
}

RowRule delimitedRow(QChar separator)
{
    return [separator](QStringView line, const QString& first, const QString& second) {
        const QList<QStringView> fields = line.split(separator);
        return fields[0] == first && fields.value(1) == second;
    };
}

// In a text without double quotes and with no row left out, the rows follow its non-empty lines
// from line first on, one a line.
void checkRowsFollowLines(const PeerRows& rows, const std::vector<QString>& lines, std::size_t first,
                          const RowRule& rule)
{
    const auto from = lines.begin() + qsizetype(std::min(first, lines.size()));
    if (std::any_of(from, lines.end(), [](const QString& line) { return line.contains(u'"'); }))
        return;
    std::size_t row = 0;
    for (std::size_t i = first; i < lines.size(); ++i) {
        if (lines[i].isEmpty())
            continue;
        FUZZ_REQUIRE(rule(lines[i], rows.cells[2 * row], rows.cells[2 * row + 1]));
        ++row;
    }
}

// A TAB anywhere rules both separators out; a name ending in ".csv" only settles a text whose
// lines are split less often, so a separator found without it is found with it.
void checkSeparator(QByteArrayView utf8, const std::vector<QString>& lines)
{
    const std::optional<QChar> plain = csvSeparator(utf8, u"words.txt");
    const std::optional<QChar> named = csvSeparator(utf8, u"words.csv");
    if (plain)
        FUZZ_REQUIRE(named == plain);
    if (named)
        FUZZ_REQUIRE((*named == u',' || *named == u';') && utf8.contains(char(named->unicode())));
    if (utf8.contains('\t'))
        FUZZ_REQUIRE(!named);
    const QString firstLine = lineAt(lines, 0);
    if (!utf8.contains('\t') && (firstLine.contains(u',') || firstLine.contains(u';')))
        FUZZ_REQUIRE(named.has_value());
}

// Only a ".csv" file is KWordQuiz's, and only when its first two lines are labelled: their text
// before any TAB ends in a colon. Recognising it leaves the stream at its start.
void checkKWordQuizRecognition(TextInputStream& stream, const std::vector<QString>& lines)
{
    FUZZ_REQUIRE(!isKWordQuizCsv(stream, u"words.txt"));
    const auto labelled = [&lines](std::size_t index) {
        return lineAt(lines, index).section(u'\t', 0, 0).trimmed().endsWith(u':');
    };
    FUZZ_REQUIRE(isKWordQuizCsv(stream, u"words.csv") == (labelled(0) && labelled(1)));
    FUZZ_REQUIRE(stream.nextLine() == lineAt(lines, 0));
}

void checkKWordQuizCsv(TextInputStream& stream, const std::vector<QString>& lines)
{
    stream.rewind();
    const PeerRows rows = readKWordQuizCsv(stream);
    checkPeerCells(rows.cells);
    FUZZ_REQUIRE(rows.headerLines == 2);
    checkQuoteFailure(rows.failure, lines, 2);
    checkRecordCount(qsizetype(rows.cells.size() / 2) + rows.rowsLeftOut(), lines, 2);
    if (rows.rowsLeftOut() == 0)
        checkRowsFollowLines(rows, lines, 2, delimitedRow(u'\t'));
}

// Load File gives this reader only text without a TAB.
void checkCommaSeparated(TextInputStream& stream, const std::vector<QString>& lines, QChar separator)
{
    stream.rewind();
    const PeerRows rows = readSeparatedText(stream, separator);
    checkPeerCells(rows.cells);
    // A header is one row, of the languages' names.
    FUZZ_REQUIRE(rows.headerLines == 0 || rows.headerLines == 1);
    checkQuoteFailure(rows.failure, lines, 0);
    checkRecordCount(qsizetype(rows.cells.size() / 2) + rows.rowsLeftOut() + rows.headerLines, lines, 0);
    if (rows.rowsLeftOut() == 0 && rows.headerLines == 0)
        checkRowsFollowLines(rows, lines, 0, separator == u',' ? RowRule(isQuizletRow) : delimitedRow(separator));
}

} // namespace

// The first byte chooses a reader, by its remainder on division by 3 ('0', '1' and '2' in the
// seeds): KWordQuiz's CSV (0), comma- (1) or semicolon-separated text (2); the rest is the file.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    TextInputStream stream(inputBytes(data + 1, size - 1), TextEncoding::Guess);
    const std::vector<QString> lines = textLines(QString::fromUtf8(stream.utf8()));
    const int reader = data[0] % 3;
    if (reader == 0) {
        checkKWordQuizRecognition(stream, lines);
        checkKWordQuizCsv(stream, lines);
        return 0;
    }
    checkSeparator(stream.utf8(), lines);
    if (!stream.utf8().contains('\t'))
        checkCommaSeparated(stream, lines, reader == 1 ? u',' : u';');
    return 0;
}
