// Rules for the pairs read from another program's file, checked against the lines of its text.
#include "fuzz/PeerRowChecks.h"

#include "fuzz/FuzzSupport.h"

#include <QRegularExpression>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// The lines from line first on; a header may take every line there is.
std::vector<QString>::const_iterator linesFrom(const std::vector<QString>& lines, qsizetype first)
{
    // An iterator moved past end() is undefined, so a first beyond the last line gives an empty
    // range, for which checkRecordCount wants 0 records.
    return lines.begin() + std::min(first, qsizetype(lines.size()));
}

} // namespace

void checkPairCells(const std::vector<QString>& cells)
{
    FUZZ_REQUIRE(cells.size() % 2 == 0);
    for (const QString& cell : cells)
        FUZZ_REQUIRE(!holdsTabOrLineEnd(cell));
}

void checkPeerCells(const std::vector<QString>& cells)
{
    // Comes first, as the even count it requires keeps cells[i + 1] below in range.
    checkPairCells(cells);
    for (std::size_t i = 0; i < cells.size(); i += 2)
        FUZZ_REQUIRE(!cells[i].isEmpty() && !cells[i + 1].isEmpty());
}

bool samePeerRows(const PeerRows& one, const PeerRows& other)
{
    // The failure text is not compared; sameOutcome settles refusals before it calls this. A field
    // added to PeerRows goes unchecked until it is named here.
    return one.cells == other.cells && one.languagesNamed == other.languagesNamed &&
           one.headerLines == other.headerLines && one.namedColumnsLeftOut == other.namedColumnsLeftOut &&
           one.otherColumnsLeftOut == other.otherColumnsLeftOut && one.rowsWithoutWords == other.rowsWithoutWords &&
           one.rowsWithOneSide == other.rowsWithOneSide && one.clozeNotes == other.clozeNotes &&
           one.ownFile == other.ownFile && one.fieldsCleaned == other.fieldsCleaned;
}

std::vector<QString> textLines(const QString& text)
{
    std::vector<QString> lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != u'\r' && text[i] != u'\n')
            continue;
        lines.push_back(text.sliced(start, i - start));
        // CR LF is one line end; taken as two, it would add an empty line and shift the numbers
        // that checkQuoteFailure looks up.
        if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    // What follows the last line end is a line even when empty: "a\n" gives "a" and "", and an
    // empty text gives one empty line.
    lines.push_back(text.sliced(start));
    return lines;
}

void checkRecordCount(qsizetype records, const std::vector<QString>& lines, qsizetype first)
{
    const auto from = linesFrom(lines, first);
    const qsizetype starts = std::count_if(from, lines.end(), [](const QString& line) { return !line.isEmpty(); });
    const bool quoted = std::any_of(from, lines.end(), [](const QString& line) { return line.contains(u'"'); });
    // A quoted field may run over line ends, so two non-empty lines can be one record, and their
    // count is then only an upper bound.
    FUZZ_REQUIRE(quoted ? records <= starts : records == starts);
}

void checkQuoteFailure(const QString& failure, const std::vector<QString>& lines, qsizetype first)
{
    if (failure.isEmpty())
        return;
    static const QRegularExpression lineNumber(u"line (\\d+)"_s);
    const QRegularExpressionMatch match = lineNumber.match(failure);
    FUZZ_REQUIRE(match.hasMatch());
    // The failure counts lines from 1, while first is a number of lines: with 2 header lines, 3 is
    // the lowest allowed, found at lines[2]. A number too large to convert becomes 0 and fails the
    // range check.
    const qsizetype line = match.captured(1).toLongLong();
    FUZZ_REQUIRE(line > first && line <= qsizetype(lines.size()));
    FUZZ_REQUIRE(lines[line - 1].contains(u'"'));
}
