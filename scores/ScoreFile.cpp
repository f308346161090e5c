// The high-score file: ten lines of name, TAB, score in the preferences folder.
#include "scores/ScoreFile.h"

#include "framework/Text.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

const QString Tab = Chr(9);

} // namespace

FolderItem highScoreFile()
{
    return SpecialFolder::Preferences().Child(u"lexorinohighscores.txt"_s);
}

ScoreEntry parseScoreLine(const QString& line)
{
    return {NthField(line, Tab, 1), NthField(line, Tab, 2)};
}

ScoreFileRead readScoreFile(const FolderItem& file)
{
    removeUnfinishedSaves(file);
    // One attempt at creation: a folder that cannot be written must not hold the program up.
    if (!file.Exists())
        static_cast<void>(writeScoreFile(file, defaultScores()));
    const TextFileRead read = file.OpenAsTextFile();
    // A file that could not even be made is no player's file: nothing to tell of until a save.
    if (!read.stream)
        return {defaultScores(), file.Exists() ? read.failure : QString()};
    QList<ScoreEntry> entries;
    for (qsizetype row = 0; row < ScoreTableSize; ++row)
        entries.append(parseScoreLine(read.stream->ReadLine()));
    return {entries, {}};
}

std::optional<QString> writeScoreFile(const FolderItem& file, const QList<ScoreEntry>& entries)
{
    const std::unique_ptr<TextOutputStream> stream = file.CreateTextFile();
    for (const ScoreEntry& entry : entries.first(std::min(entries.size(), ScoreTableSize)))
        stream->WriteLine(entry.name + Tab + entry.score);
    return stream->Close();
}
