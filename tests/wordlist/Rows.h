// Word-list rows as the tests compare them.
#pragma once

#include "framework/Listbox.h"
#include "wordlist/WordList.h"

#include <QList>
#include <QStringList>

using Rows = QList<QStringList>;

inline Rows rowsOf(const ListModel& model)
{
    Rows rows;
    for (int row = 0; row < model.rowCount(); ++row)
        rows.append({model.cell(row, 0), model.cell(row, 1)});
    return rows;
}

// The rows a list box shows.
inline Rows rowsOf(const Listbox& list)
{
    return rowsOf(list.model());
}

inline void addRows(WordList& list, const Rows& rows)
{
    for (const QStringList& row : rows)
        list.add(row[0], row[1]);
}
