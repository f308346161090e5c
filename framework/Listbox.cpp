// A list of rows of text cells: a table view over a plain model, fast at a million rows.
#include "framework/Listbox.h"

#include "framework/Text.h"

#include <QHeaderView>

#include <algorithm>
#include <numeric>

ListModel::ListModel(QObject* parent, int columns)
    : QAbstractTableModel(parent), columns_(columns), editable_(columns, false),
      alignments_(columns, Qt::AlignLeft | Qt::AlignVCenter)
{}

int ListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(cells_.size() / size_t(columns_));
}

int ListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : columns_;
}

QVariant ListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        return cell(index.row(), index.column());
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(alignments_[index.column()]);
    return {};
}

bool ListModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || role != Qt::EditRole)
        return false;
    const QString text = value.toString();
    if (text == cell(index.row(), index.column()))
        return true;
    setCell(index.row(), index.column(), text);
    Q_EMIT cellTextChanged(index.row(), index.column());
    return true;
}

Qt::ItemFlags ListModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    if (index.isValid() && editable_[index.column()])
        f |= Qt::ItemIsEditable;
    return f;
}

QVariant ListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section < headings_.size())
        return headings_[section];
    return QAbstractTableModel::headerData(section, orientation, role);
}

const QString& ListModel::cell(int row, int column) const
{
    return cells_[size_t(row) * size_t(columns_) + size_t(column)];
}

void ListModel::setCell(int row, int column, const QString& text)
{
    cells_[size_t(row) * size_t(columns_) + size_t(column)] = text;
    const QModelIndex changed = index(row, column);
    Q_EMIT dataChanged(changed, changed, {Qt::DisplayRole, Qt::EditRole});
}

void ListModel::appendRow(const QString& first)
{
    const int row = rowCount();
    beginInsertRows({}, row, row);
    cells_.push_back(first);
    cells_.resize(cells_.size() + size_t(columns_ - 1));
    endInsertRows();
}

void ListModel::removeRowAt(int row)
{
    beginRemoveRows({}, row, row);
    const auto first = cells_.begin() + std::ptrdiff_t(row) * columns_;
    cells_.erase(first, first + columns_);
    endRemoveRows();
}

void ListModel::clear()
{
    beginResetModel();
    cells_.clear();
    endResetModel();
}

void ListModel::setHeadings(const QStringList& headings)
{
    headings_ = headings;
    Q_EMIT headerDataChanged(Qt::Horizontal, 0, columns_ - 1);
}

void ListModel::setEditable(int column, bool editable)
{
    editable_[column] = editable;
}

void ListModel::setAlignment(int column, Qt::Alignment alignment)
{
    alignments_[column] = alignment | Qt::AlignVCenter;
    if (rowCount() > 0)
        Q_EMIT dataChanged(index(0, column), index(rowCount() - 1, column), {Qt::TextAlignmentRole});
}

void ListModel::sortBy(int column, Qt::SortOrder order)
{
    const int rows = rowCount();
    std::vector<QString> keys;
    keys.reserve(size_t(rows));
    for (int row = 0; row < rows; ++row)
        keys.push_back(sortKey(cell(row, column)));
    std::vector<int> rowOrder(keys.size());
    std::iota(rowOrder.begin(), rowOrder.end(), 0);
    std::stable_sort(rowOrder.begin(), rowOrder.end(), [&](int a, int b) {
        return order == Qt::AscendingOrder ? keys[size_t(a)] < keys[size_t(b)] : keys[size_t(b)] < keys[size_t(a)];
    });
    Q_EMIT layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    std::vector<QString> sorted;
    sorted.reserve(cells_.size());
    for (const int row : rowOrder) {
        for (int c = 0; c < columns_; ++c)
            sorted.push_back(std::move(cells_[size_t(row) * size_t(columns_) + size_t(c)]));
    }
    cells_ = std::move(sorted);
    Q_EMIT layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

Listbox::Listbox(QWidget* parent, const QString& name, const Place& place, const QList<int>& widths, const Style& style)
    : QTableView(parent), model_(new ListModel(this, int(widths.size()))), widths_(widths),
      directions_(widths.size(), Ascending)
{
    applyTable(this, name, place, style);
    setModel(model_);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setWordWrap(false);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    horizontalHeader()->hide();
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    connect(this, &QAbstractItemView::pressed, this,
            [this](const QModelIndex& index) { Q_EMIT cellClick(index.row(), index.column()); });
    connect(model_, &ListModel::cellTextChanged, this, &Listbox::cellTextChange);
    applyWidths();
}

void Listbox::AddRow(const QString& first)
{
    model_->appendRow(first);
    lastIndex_ = model_->rowCount() - 1;
}

QString Listbox::Cell(int row, int column) const
{
    return model_->cell(row, column);
}

void Listbox::setCell(int row, int column, const QString& text)
{
    model_->setCell(row, column, text);
}

int Listbox::ListCount() const
{
    return model_->rowCount();
}

int Listbox::ListIndex() const
{
    const QModelIndexList rows = selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.first().row();
}

void Listbox::setListIndex(int row)
{
    if (row < 0)
        clearSelection();
    else
        selectRow(row);
}

void Listbox::RemoveRow(int row)
{
    model_->removeRowAt(row);
    lastIndex_ = std::min(lastIndex_, model_->rowCount() - 1);
}

void Listbox::DeleteAllRows()
{
    model_->clear();
    lastIndex_ = -1;
}

void Listbox::setHeadings(const QStringList& headings)
{
    model_->setHeadings(headings);
    horizontalHeader()->setVisible(!headings.isEmpty());
}

void Listbox::setColumnType(int column, ColumnKind kind)
{
    model_->setEditable(column, kind == Editable);
}

void Listbox::setColumnAlignment(int column, Qt::Alignment alignment)
{
    model_->setAlignment(column, alignment);
}

void Listbox::setColumnSortDirection(int column, Direction direction)
{
    directions_[column] = direction;
}

void Listbox::Sort()
{
    if (sortedColumn_ < 0)
        return;
    const Qt::SortOrder order = directions_[sortedColumn_] == Ascending ? Qt::AscendingOrder : Qt::DescendingOrder;
    model_->sortBy(sortedColumn_, order);
}

void Listbox::resizeEvent(QResizeEvent* event)
{
    QTableView::resizeEvent(event);
    applyWidths();
}

void Listbox::applyWidths()
{
    const int total = viewport()->width();
    int used = 0;
    for (int column = 0; column < widths_.size(); ++column) {
        const bool last = column == widths_.size() - 1;
        const int width = last ? total - used : total * widths_[column] / 100;
        setColumnWidth(column, width);
        used += width;
    }
}
