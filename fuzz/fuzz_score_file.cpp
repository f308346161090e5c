// Fuzzes the high-score file's reader on the file's text in memory, and the parsing of one line.
#include "framework/core/Files.h"
#include "fuzz/FuzzSupport.h"
#include "fuzz/PeerRowChecks.h"
#include "scores/ScoreFile.h"

#include <vector>

namespace {

// The name is the text before the first TAB and the score the text from there to a second TAB.
void checkLineParsing(const QString& line)
{
    const ScoreEntry entry = parseScoreLine(line);
    FUZZ_REQUIRE(!entry.name.contains(u'\t') && !entry.score.contains(u'\t'));
    if (!line.contains(u'\t'))
        FUZZ_REQUIRE(entry.name == line && entry.score.isEmpty());
    else
        FUZZ_REQUIRE(line.startsWith(entry.name + u'\t' + entry.score));
}

// Ten entries, each its line's, and a line missing reads as an empty one.
void checkTable(const QList<ScoreEntry>& entries, const std::vector<QString>& lines)
{
    FUZZ_REQUIRE(entries.size() == ScoreTableSize);
    for (qsizetype row = 0; row < ScoreTableSize; ++row) {
        const ScoreEntry& entry = entries[row];
        FUZZ_REQUIRE(!holdsTabOrLineEnd(entry.name) && !holdsTabOrLineEnd(entry.score));
        const size_t line = size_t(row);
        FUZZ_REQUIRE(entry == parseScoreLine(line < lines.size() ? lines[line] : QString()));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = inputBytes(data, size);
    checkLineParsing(QString::fromUtf8(bytes));

    TextInputStream stream(bytes, ScoreFileEncoding);
    const std::vector<QString> lines = textLines(QString::fromUtf8(stream.utf8()));
    stream.rewind();
    const QList<ScoreEntry> entries = readScoreLines(stream);
    checkTable(entries, lines);
    return 0;
}
