// A list of rows of text cells: a table view over a plain model it is given, fast at a million rows.
#include "framework/widgets/Listbox.h"

#include "framework/core/Text.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStyledItemDelegate>

namespace {

// The field a cell is edited in; it keeps the cell's text from before the edit.
class CellField final : public QLineEdit
{
public:
    CellField(QWidget* parent, const QString& textBeforeEdit) : QLineEdit(parent), textBeforeEdit_(textBeforeEdit)
    {
        setValidator(new OneLineValidator(this));
    }

    void restore() { setText(textBeforeEdit_); }

private:
    const QString textBeforeEdit_;
};

// Paints the start of a cell's text, and edits a cell in a one-line field that hands every change
// to the list at once. Since the list holds each change already, Escape hands it the text from
// before the edit as it ends the edit; Return and leaving the cell keep what was typed.
class CellEditor final : public QStyledItemDelegate
{
public:
    CellEditor(QObject* parent, std::function<void(QWidget*)> edited)
        : QStyledItemDelegate(parent), edited_(std::move(edited))
    {}

    QString displayText(const QVariant& value, const QLocale& locale) const override
    {
        return QStyledItemDelegate::displayText(paintedText(value.toString()), locale);
    }

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const override
    {
        auto* editor = new CellField(parent, index.data(Qt::EditRole).toString());
        connect(editor, &QLineEdit::textEdited, editor, [this, editor] { edited_(editor); });
        return editor;
    }

    // The list's change comes back from each keystroke; putting the same text into the field
    // again would move its cursor to the end.
    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        if (static_cast<CellField*>(editor)->text() != index.data(Qt::EditRole).toString())
            QStyledItemDelegate::setEditorData(editor, index);
    }

protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        auto* field = dynamic_cast<CellField*>(object);
        if (field && event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
            field->restore();
            edited_(field);
        }
        return QStyledItemDelegate::eventFilter(object, event);
    }

private:
    std::function<void(QWidget*)> edited_;
};

} // namespace

Listbox::Listbox(QWidget* parent, const QString& name, const Place& place, const QList<int>& widths, const Style& style)
    : QTableView(parent), widths_(widths)
{
    applyTable(this, name, place, style);
    setItemDelegate(new CellEditor(this, [this](QWidget* editor) { commitData(editor); }));
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    // Tab leaves the list for the next control; the arrow keys move within it.
    setTabKeyNavigation(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setWordWrap(false);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    horizontalHeader()->hide();
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    connect(this, &QAbstractItemView::pressed, this,
            [this](const QModelIndex& index) { Q_EMIT cellClick(index.row(), index.column()); });
}

void Listbox::showModel(ListModel& model)
{
    Q_ASSERT(model.columnCount() == widths_.size());
    model_ = &model;
    setModel(model_);
    connect(model_, &ListModel::cellTextChanged, this, &Listbox::cellTextChange);
    applyWidths();
}

QString Listbox::Cell(int row, int column) const
{
    return model_->cell(row, column);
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

void Listbox::fitRows(int rows)
{
    const int heading = horizontalHeader()->isHidden() ? 0 : fontMetrics().height() + 2;
    horizontalHeader()->setFixedHeight(heading);
    const int rowHeight = (height() - 2 * frameWidth() - heading) / rows;
    verticalHeader()->setMinimumSectionSize(rowHeight);
    verticalHeader()->setDefaultSectionSize(rowHeight);
}

bool Listbox::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event)
{
    const bool opensEditor = trigger == AllEditTriggers || (trigger & editTriggers()) != 0;
    if (opensEditor && index.isValid() && (index.flags() & Qt::ItemIsEditable)) {
        const qsizetype length = model_->cell(index.row(), index.column()).size();
        if (length > EditableCellLimit) {
            Q_EMIT cellTooLongToEdit(index.row(), index.column());
            return false;
        }
    }
    return QTableView::edit(index, trigger, event);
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
