// Rows of text cells as the tests write and compare them: one list of cells per row.
#pragma once

#include <QList>
#include <QStringList>

class ListModel;

using Rows = QList<QStringList>;

Rows rowsOf(const ListModel& model);
// Appends the rows at the end of the model.
void addRows(ListModel& model, const Rows& rows);
