// Rows of text cells as the tests write and compare them: one list of cells per row.
#include "tests/support/Rows.h"

#include "framework/core/ListModel.h"

Rows rowsOf(const ListModel& model)
{
    Rows rows;
    for (int row = 0; row < model.rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < model.columnCount(); ++column)
            cells.append(model.cell(row, column));
        rows.append(cells);
    }
    return rows;
}

void addRows(ListModel& model, const Rows& rows)
{
    std::vector<QString> cells;
    for (const QStringList& row : rows)
        cells.insert(cells.end(), row.cbegin(), row.cend());
    model.appendRows(std::move(cells));
}
