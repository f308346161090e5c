// The rows of a Listbox: plain text cells in a model that stays fast at a million rows.
#pragma once

#include <QAbstractTableModel>

#include <string>
#include <vector>

// An order of texts: a key whose plain byte order is the order, and the comparison of two texts by
// their keys without making them, which must agree with it.
struct TextOrder
{
    std::string (*key)(QStringView text) = nullptr;
    int (*compare)(QStringView a, QStringView b) = nullptr;
};

// Cells are stored row after row in one vector; the displayed order is a vector of indices into
// it, so sorting and inserting into a sorted list move indices, not texts.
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
    // Appends whole rows at once: cells row after row, columnCount() to a row.
    void appendRows(std::vector<QString> cells);
    void removeRowAt(int row);
    void clear();
    void setHeadings(const QStringList& headings);
    void setEditable(int column, bool editable);
    void setAlignment(int column, Qt::Alignment alignment);
    // Reorders the rows by the cells of one column in an order of texts, keeping equal rows in
    // their order. Rows added to a list already in that order are only moved to their places.
    void sortBy(int column, Qt::SortOrder order, const TextOrder& textOrder);

Q_SIGNALS:
    void cellTextChanged(int row, int column);

private:
    QString& storedCell(int row, int column);
    bool rowBefore(int row, int otherRow) const;
    bool inOrder() const;
    void insertTailInOrder();
    void sortAll(int column);
    void compactIfSparse();

    int columns_;
    std::vector<QString> cells_;
    std::vector<qint32> order_;
    QStringList headings_;
    QList<bool> editable_;
    QList<Qt::Alignment> alignments_;
    // The leading rows known to be in sortColumn_'s sortOrder_.
    int sortColumn_ = -1;
    Qt::SortOrder sortOrder_ = Qt::AscendingOrder;
    TextOrder textOrder_;
    qsizetype sortedRows_ = 0;
};
