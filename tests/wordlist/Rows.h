// Word-list rows as the tests compare them.
#pragma once

#include "framework/Listbox.h"

#include <QList>
#include <QStringList>

using Rows = QList<QStringList>;

inline Rows rowsOf(const Listbox& list)
{
    Rows rows;
    for (int row = 0; row < list.ListCount(); ++row)
        rows.append({list.Cell(row, 0), list.Cell(row, 1)});
    return rows;
}

inline void addRows(Listbox& list, const Rows& rows)
{
    for (const QStringList& row : rows) {
        list.AddRow(row[0]);
        list.setCell(list.LastIndex(), 1, row[1]);
    }
}
