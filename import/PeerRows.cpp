// The pairs that another program's file gives, and what was left out or changed on the way.
#include "import/PeerRows.h"

#include <algorithm>

// Row r lies in cells 2r and 2r + 1, and the code here keeps that layout: swaps stay within a row,
// and addRecord hands two fields to addRow, which appends both or neither.
void swapPairs(std::vector<QString>& cells)
{
    for (std::size_t i = 0; i + 1 < cells.size(); i += 2)
        std::swap(cells[i], cells[i + 1]);
}

// A row number given twice swaps its row back.
void swapPairs(std::vector<QString>& cells, const std::vector<std::size_t>& rows)
{
    for (const std::size_t row : rows)
        std::swap(cells[2 * row], cells[2 * row + 1]);
}

void PeerRows::addRecord(std::vector<QString>& fields)
{
    // Keeps the widest record's surplus, not a sum.
    otherColumnsLeftOut = std::max(otherColumnsLeftOut, int(fields.size()) - 2);
    fields.resize(std::max<std::size_t>(fields.size(), 2));
    addRow(std::move(fields[0]), std::move(fields[1]));
}

void PeerRows::addRow(QString first, QString second)
{
    if (first.isEmpty() || second.isEmpty()) {
        ++(first.isEmpty() && second.isEmpty() ? rowsWithoutWords : rowsWithOneSide);
        return;
    }
    cells.push_back(std::move(first));
    cells.push_back(std::move(second));
}
