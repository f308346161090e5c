// Moves high-score entries between the plain table and the rows of the Scores window's list.
#pragma once

#include "scores/ScoreTable.h"

class Listbox;

// The entries of the first count rows of the list.
QList<ScoreEntry> scoreEntries(const Listbox& list, int count);

// Puts each entry into the row of the same number, which must exist.
void showScoreEntries(Listbox& list, const QList<ScoreEntry>& entries);
