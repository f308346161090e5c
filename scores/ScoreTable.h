// The high-score table as plain entries, and the bubble sort that ranks a new entry.
#pragma once

#include <QList>
#include <QString>

// One place in the table: the holder's name and the score as text.
struct ScoreEntry
{
    QString name;
    QString score;

    bool operator==(const ScoreEntry&) const = default;
};

// The table always has this many places.
inline constexpr qsizetype ScoreTableSize = 10;

// Ten places of a single-space name and the score "0", as a first start shows them.
QList<ScoreEntry> defaultScores();

// Orders entries best first by the numeric value of their score texts (no number counts as 0).
// A bubble sort from the bottom that never exchanges equal scores, so an entry appended below
// the others lands under every older entry with its score.
void bubbleSortScores(QList<ScoreEntry>& entries);
