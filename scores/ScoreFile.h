// The high-score file: ten lines of name, TAB, score in the preferences folder.
#pragma once

#include "base/PlayerFile.h"
#include "scores/ScoreTable.h"

// lexorinohighscores.txt in the preferences folder.
PlayerFile highScoreFile();
// The encoding its text is read in.
inline constexpr TextEncoding ScoreFileEncoding = TextEncoding::UTF8;

// A line's text before the first TAB is the name, the text up to a second TAB the score;
// a line without a TAB is all name.
ScoreEntry parseScoreLine(const QString& line);

// The table as read: ten entries, and why the file could not be read whole when it could not.
struct ScoreFileRead
{
    QList<ScoreEntry> entries;
    std::optional<FileFailure> failure;
};

// The ten entries of a high-score file's text: its first ten lines, a missing line read as an
// empty one.
QList<ScoreEntry> readScoreLines(TextInputStream& stream);

// The ten entries of the file, which is first written with the default entries if it does not
// exist. Missing lines read as empty entries and lines after the tenth are ignored. A file that
// cannot be created or read gives the default entries.
[[nodiscard]] ScoreFileRead readScoreFile(const PlayerFile& file);

// Replaces the file with the first ten entries, one line each. The failure when the file could
// not be written; it then keeps its old content.
[[nodiscard]] std::optional<FileFailure> writeScoreFile(const PlayerFile& file, const QList<ScoreEntry>& entries);
