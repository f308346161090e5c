// A list of rows of text cells: a table view over a plain model, fast at a million rows.
#pragma once

#include "framework/Controls.h"
#include "framework/ListModel.h"

#include <QTableView>

#include <vector>

class Listbox final : public QTableView
{
    Q_OBJECT

public:
    enum ColumnKind { Default = 0, Editable = 3 };
    enum Direction { Descending = -1, Ascending = 1 };

    // widths: each column's share of the width, in percent.
    Listbox(QWidget* parent, const QString& name, const Place& place, const QList<int>& widths, const Style& style);

    void AddRow(const QString& first);
    // Appends many rows at once: cells row after row, one per column.
    void AddRows(std::vector<QString> cells);
    QString Cell(int row, int column) const;
    void setCell(int row, int column, const QString& text);
    int ListCount() const;
    // The selected row, -1 when none.
    int ListIndex() const;
    void setListIndex(int row);
    // The row last added, -1 before any.
    int LastIndex() const { return lastIndex_; }
    void RemoveRow(int row);
    void DeleteAllRows();

    void setHeadings(const QStringList& headings);
    void setColumnType(int column, ColumnKind kind);
    void setColumnAlignment(int column, Qt::Alignment alignment);
    // Sizes the heading to its text and the rows so that this many fill the rest of the list,
    // for a list that shows all its rows without scroll bars.
    void fitRows(int rows);
    void setSortedColumn(int column) { sortedColumn_ = column; }
    void setColumnSortDirection(int column, Direction direction);
    void Sort();

    ListModel& model() const { return *model_; }

Q_SIGNALS:
    void cellClick(int row, int column);
    void cellTextChange(int row, int column);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void applyWidths();

    ListModel* model_;
    QList<int> widths_;
    QList<Direction> directions_;
    int sortedColumn_ = -1;
    int lastIndex_ = -1;
};
