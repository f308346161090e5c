// A list of rows of text cells: a table view over a plain model, fast at a million rows.
#pragma once

#include "framework/Controls.h"

#include <QAbstractTableModel>
#include <QTableView>

#include <vector>

// The rows of a Listbox, held as one flat vector of cells.
class ListModel final : public QAbstractTableModel
{
    Q_OBJECT

public:
    ListModel(QObject* parent, int columns);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    const QString& cell(int row, int column) const;
    void setCell(int row, int column, const QString& text);
    void appendRow(const QString& first);
    void removeRowAt(int row);
    void clear();
    void setHeadings(const QStringList& headings);
    void setEditable(int column, bool editable);
    void setAlignment(int column, Qt::Alignment alignment);
    // Reorders the rows by the cells of one column, keeping equal rows in their order.
    void sortBy(int column, Qt::SortOrder order);

Q_SIGNALS:
    void cellTextChanged(int row, int column);

private:
    int columns_;
    std::vector<QString> cells_;
    QStringList headings_;
    QList<bool> editable_;
    QList<Qt::Alignment> alignments_;
};

class Listbox final : public QTableView
{
    Q_OBJECT

public:
    enum ColumnKind { Default = 0, Editable = 3 };
    enum Direction { Descending = -1, Ascending = 1 };

    // widths: each column's share of the width, in percent.
    Listbox(QWidget* parent, const QString& name, const Place& place, const QList<int>& widths, const Style& style);

    void AddRow(const QString& first);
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
