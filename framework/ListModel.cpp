// The rows of a Listbox: plain text cells in a model that stays fast at a million rows.
#include "framework/core/ListModel.h"

#include <algorithm>
#include <numeric>

namespace {

// Up to this many rows added since the last sort are moved into place one by one.
constexpr qsizetype MaxRowsInsertedInOrder = 64;

} // namespace

// Every column starts read-only and left-aligned. columns must be at least 1, because stored row
// counts come from dividing by it.
ListModel::ListModel(QObject* parent, int columns)
    : QAbstractTableModel(parent), columns_(columns), editable_(columns, false),
      alignments_(columns, Qt::AlignLeft | Qt::AlignVCenter)
{}

int ListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(order_.size());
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

// A view's edit sends dataChanged, through setCell, and then cellTextChanged. A direct call of
// setCell sends only the first. Unchanged text succeeds with no signal.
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

// With 3 columns and order_[1] == 4, cell(1, 2) is cells_[4 * 3 + 2]. Nothing checks the range,
// and the reference is good only until cells_ grows, is compacted or is cleared.
const QString& ListModel::cell(int row, int column) const
{
    return cells_[size_t(order_[size_t(row)]) * size_t(columns_) + size_t(column)];
}

QString& ListModel::storedCell(int row, int column)
{
    return cells_[size_t(order_[size_t(row)]) * size_t(columns_) + size_t(column)];
}

void ListModel::setCell(int row, int column, const QString& text)
{
    storedCell(row, column) = text;
    // A new text in the sort column may belong elsewhere, so only the rows above it still count as
    // sorted. With 100 sorted rows, a change in row 40 leaves 40, and the row stays put until the
    // next sortBy.
    if (column == sortColumn_)
        sortedRows_ = std::min(sortedRows_, qsizetype(row));
    const QModelIndex changed = index(row, column);
    Q_EMIT dataChanged(changed, changed, {Qt::DisplayRole, Qt::EditRole});
}

void ListModel::appendRow(const QString& first)
{
    std::vector<QString> cells;
    cells.resize(size_t(columns_));
    cells[0] = first;
    appendRows(std::move(cells));
}

void ListModel::appendRows(std::vector<QString> cells)
{
    const size_t added = cells.size() / size_t(columns_);
    if (added == 0)
        return;
    const int first = rowCount();
    beginInsertRows({}, first, first + int(added) - 1);
    // Removed rows keep their slots in cells_, so after 10 rows and 2 removals first is 8 but
    // firstStored is 10. sortedRows_ is left alone, which makes the new rows the unsorted tail.
    const auto firstStored = qint32(cells_.size() / size_t(columns_));
    // Into an empty list the cells move whole, not one by one into a second vector as large.
    if (cells_.empty())
        cells_ = std::move(cells);
    else
        cells_.insert(cells_.end(), std::make_move_iterator(cells.begin()), std::make_move_iterator(cells.end()));
    order_.resize(order_.size() + added);
    std::iota(order_.begin() + first, order_.end(), firstStored);
    endInsertRows();
}

void ListModel::removeRowAt(int row)
{
    beginRemoveRows({}, row, row);
    // This must come before the erase, after which row leads to another stored row. The emptied
    // slots stay until compactIfSparse drops them.
    for (int column = 0; column < columns_; ++column)
        storedCell(row, column).clear();
    order_.erase(order_.begin() + row);
    if (row < sortedRows_)
        --sortedRows_;
    endRemoveRows();
    compactIfSparse();
}

void ListModel::clear()
{
    beginResetModel();
    cells_.clear();
    order_.clear();
    sortedRows_ = 0;
    endResetModel();
}

// Drops the slots of removed rows once at least 1024 rows are stored and at most half are
// displayed: of 2000 stored, 1000 displayed compacts and 1001 does not. Displayed rows keep their
// places and texts, so no signal is needed.
void ListModel::compactIfSparse()
{
    const size_t stored = cells_.size() / size_t(columns_);
    if (stored < 1024 || order_.size() * 2 > stored)
        return;
    std::vector<QString> compact;
    compact.reserve(order_.size() * size_t(columns_));
    for (qint32& storedRow : order_) {
        // The old index is read before storedRow is overwritten. Rows are laid down in displayed
        // order, so order_ ends as 0, 1, 2 and so on.
        const auto from = cells_.begin() + std::ptrdiff_t(storedRow) * columns_;
        storedRow = qint32(compact.size() / size_t(columns_));
        compact.insert(compact.end(), std::make_move_iterator(from), std::make_move_iterator(from + columns_));
    }
    cells_ = std::move(compact);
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

// Up to 64 rows past sortedRows_ are placed by binary search, which also serves a whole list that
// small. A longer tail is first checked for order, and if that fails the whole list is sorted.
// Later appends and edits wait for the next call.
void ListModel::sortBy(int column, Qt::SortOrder order, const TextOrder& textOrder)
{
    Q_ASSERT(textOrder.key && textOrder.compare);
    const bool sameOrder = column == sortColumn_ && order == sortOrder_ && textOrder.key == textOrder_.key;
    sortColumn_ = column;
    sortOrder_ = order;
    textOrder_ = textOrder;
    // Another column, direction or key makes the known sorted rows meaningless. The sort fields
    // are set by now because rowBefore reads them in the steps below.
    if (!sameOrder)
        sortedRows_ = 0;
    if (rowCount() - sortedRows_ <= MaxRowsInsertedInOrder)
        insertTailInOrder();
    else if (!inOrder())
        sortAll(column);
    sortedRows_ = rowCount();
}

bool ListModel::rowBefore(int row, int otherRow) const
{
    const int order = textOrder_.compare(cell(row, sortColumn_), cell(otherRow, sortColumn_));
    return sortOrder_ == Qt::AscendingOrder ? order < 0 : order > 0;
}

// A list read from a file that was saved sorted needs no sort at all.
bool ListModel::inOrder() const
{
    for (int row = int(sortedRows_ > 0 ? sortedRows_ : 1); row < rowCount(); ++row) {
        if (rowBefore(row, row - 1))
            return false;
    }
    return true;
}

// Moves each row after the sorted ones to its place: after every row that does not come after it,
// as a stable sort would put it.
void ListModel::insertTailInOrder()
{
    for (qsizetype row = sortedRows_; row < rowCount(); ++row) {
        qsizetype low = 0;
        qsizetype high = row;
        // Rows 0 to row - 1 are sorted here. With b, d, d ascending and a new d at row 3, middle
        // is 1, then 2, and low ends at 3, so it stays; a new c ends at 1.
        while (low < high) {
            const qsizetype middle = (low + high) / 2;
            if (rowBefore(int(row), int(middle)))
                high = middle;
            else
                low = middle + 1;
        }
        if (low == row)
            continue;
        // Qt refuses a move of a row onto its own place, hence the check above. With row 3 and low
        // 1, the rotation turns order_ from 5, 7, 9, 6 into 5, 6, 7, 9.
        beginMoveRows({}, int(row), int(row), {}, int(low));
        std::rotate(order_.begin() + low, order_.begin() + row, order_.begin() + row + 1);
        endMoveRows();
    }
}

void ListModel::sortAll(int column)
{
    // Keys travel with their rows' places, so the sort reads memory in order; the place breaks
    // ties, which keeps equal rows in their order as a stable sort would.
    std::vector<std::pair<std::string, qint32>> keyed;
    keyed.reserve(order_.size());
    for (size_t row = 0; row < order_.size(); ++row)
        keyed.emplace_back(textOrder_.key(cells_[size_t(order_[row]) * size_t(columns_) + size_t(column)]),
                           qint32(row));
    if (sortOrder_ == Qt::AscendingOrder)
        std::sort(keyed.begin(), keyed.end());
    else
        std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
            // Only the keys compare in reverse. Reversing the whole pair would also turn equal
            // rows round.
            return a.first != b.first ? b.first < a.first : a.second < b.second;
        });

    // This goes out before order_ changes and before the persistent indices are read, since a
    // listener may still create some in answer to it.
    Q_EMIT layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    // The inverse of keyed: if the sorted rows come from places 2, 0, 1, newRowOf is 1, 2, 0.
    std::vector<int> newRowOf(order_.size());
    for (size_t row = 0; row < keyed.size(); ++row)
        newRowOf[size_t(keyed[row].second)] = int(row);
    const QModelIndexList before = persistentIndexList();
    QModelIndexList after;
    after.reserve(before.size());
    for (const QModelIndex& index : before)
        after.append(this->index(newRowOf[size_t(index.row())], index.column()));
    std::vector<qint32> sorted(order_.size());
    for (size_t row = 0; row < keyed.size(); ++row)
        sorted[row] = order_[size_t(keyed[row].second)];
    order_ = std::move(sorted);
    changePersistentIndexList(before, after);
    Q_EMIT layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}
