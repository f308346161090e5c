// Moves high-score entries between the plain table and the rows of the Scores window's list.
#include "scores/ScoreRows.h"

#include "framework/Listbox.h"

QList<ScoreEntry> scoreEntries(const Listbox& list, int count)
{
    QList<ScoreEntry> entries;
    for (int row = 0; row < count; ++row)
        entries.append({list.Cell(row, 0), list.Cell(row, 1)});
    return entries;
}

void showScoreEntries(Listbox& list, const QList<ScoreEntry>& entries)
{
    for (int row = 0; row < int(entries.size()); ++row) {
        list.setCell(row, 0, entries[row].name);
        list.setCell(row, 1, entries[row].score);
    }
}
