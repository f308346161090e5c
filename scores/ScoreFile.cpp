// The high-score file: ten lines of name, TAB, score in the preferences folder.
#include "scores/ScoreFile.h"

#include "framework/core/Text.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

const QString Tab = Chr(9);

// HighScoreTable::enter saves while its list still holds eleven rows, so the cut at ScoreTableSize
// is what keeps the lowest entry out of the file. The min is for shorter lists, since QList::first
// must not be asked for more entries than the list has.
void writeScoreLines(TextOutputStream& stream, const QList<ScoreEntry>& entries)
{
    for (const ScoreEntry& entry : entries.first(std::min(entries.size(), ScoreTableSize)))
        stream.WriteLine(entry.name + Tab + entry.score);
}

} // namespace

PlayerFile highScoreFile()
{
    return PlayerFile(u"lexorinohighscores.txt"_s);
}

ScoreEntry parseScoreLine(const QString& line)
{
    // A line "Ana", TAB, "12", TAB, "x" gives the name Ana and the score 12. The x is dropped
    // here, so the next save writes the line without it.
    return {NthField(line, Tab, 1), NthField(line, Tab, 2)};
}

QList<ScoreEntry> readScoreLines(TextInputStream& stream)
{
    QList<ScoreEntry> entries;
    entries.reserve(ScoreTableSize);
    for (qsizetype row = 0; row < ScoreTableSize; ++row)
        entries.append(parseScoreLine(stream.ReadLine()));
    return entries;
}

ScoreFileRead readScoreFile(const PlayerFile& file)
{
    const TextFileRead read =
        file.read(ScoreFileEncoding, [](TextOutputStream& stream) { writeScoreLines(stream, defaultScores()); });
    if (!read.stream)
        return {defaultScores(), read.failure};
    return {readScoreLines(*read.stream), {}};
}

std::optional<QString> writeScoreFile(const PlayerFile& file, const QList<ScoreEntry>& entries)
{
    return file.save([&entries](TextOutputStream& stream) { writeScoreLines(stream, entries); });
}
