// Rules for rows as they go into the word list: two cells to a row, their sort keys, and the list's
// order of them.
#pragma once

#include <QString>

#include <vector>

class WordList;

// Cells row after row, two to a row, none holding a TAB or a line end; and in one column, English
// for an even number of rows, else Spanish, each cell's sort key orders it and the next row's as
// the comparison of the texts does.
void checkListRows(const std::vector<QString>& cells);

// The same, with the cells put in the list and sorted by that column, as Load File sorts them or
// as by Spanish while the Shift key is held: the list orders the rows as a stable sort by the
// column's sort keys would.
void checkSortedListRows(WordList& list, const std::vector<QString>& cells);
