// Rules for the cells read from any file of row lines, whatever its encoding.
#pragma once

#include <QString>

#include <vector>

// Two cells to a row, none holding a TAB or a line end, and the same cells read back from a
// word-list file written with them.
void checkRowCells(const std::vector<QString>& cells);
