// Rules for rows as they go into the word list: two cells to a row, and the list's order of them.
#pragma once

#include <QString>

#include <vector>

// Cells row after row, two to a row, none holding a TAB or a line end; and sorted by one column,
// by English for an even number of rows, else by Spanish, as Load File sorts while the Shift key
// is held: each of its cells' sort keys in the same order as the comparison of the texts, and the
// word list ordered as a stable sort by those keys orders the rows.
void checkListRows(const std::vector<QString>& cells);
