// The high-score table as plain entries, and the bubble sort that ranks a new entry.
#include "scores/ScoreTable.h"

#include "framework/core/Text.h"

#include <utility>

using namespace Qt::StringLiterals;

QList<ScoreEntry> defaultScores()
{
    return QList<ScoreEntry>(ScoreTableSize, ScoreEntry{u" "_s, u"0"_s});
}

void bubbleSortScores(QList<ScoreEntry>& entries)
{
    bool exchanged = true;
    while (exchanged) {
        exchanged = false;
        for (qsizetype row = entries.size() - 1; row >= 1; --row) {
            if (Val(entries[row - 1].score) < Val(entries[row].score)) {
                std::swap(entries[row - 1], entries[row]);
                exchanged = true;
            }
        }
    }
}
