// A list of rows of text cells: a table view over a plain model it is given, fast at a million rows.
#pragma once

#include "framework/core/ListModel.h"
#include "framework/widgets/Controls.h"

#include <QTableView>

class Listbox final : public QTableView
{
    Q_OBJECT

public:
    enum ColumnKind { Default = 0, Editable = 3 };
    // The most a one-line field holds: a longer cell is not opened in one, where it would be cut
    // short.
    static constexpr qsizetype EditableCellLimit = 32767;

    // widths: each column's share of the width, in percent. The list shows nothing until it is
    // given its model.
    Listbox(QWidget* parent, const QString& name, const Place& place, const QList<int>& widths, const Style& style);

    // Shows the rows of a model that lives elsewhere and outlives the list; edits made in the
    // list go to it.
    void showModel(ListModel& model);
    ListModel& model() const { return *model_; }

    QString Cell(int row, int column) const;
    int ListCount() const;
    // The selected row, -1 when none.
    int ListIndex() const;
    void setListIndex(int row);

    // Headings, editing and alignment belong to the model's columns: set them once it is shown.
    void setHeadings(const QStringList& headings);
    void setColumnType(int column, ColumnKind kind);
    void setColumnAlignment(int column, Qt::Alignment alignment);
    // Sizes the heading to its text and the rows so that this many fill the rest of the list,
    // for a list that shows all its rows without scroll bars.
    void fitRows(int rows);

    using QTableView::edit;

Q_SIGNALS:
    void cellClick(int row, int column);
    void cellTextChange(int row, int column);
    // The player asked to edit a cell longer than EditableCellLimit, which stays as it is.
    void cellTooLongToEdit(int row, int column);

protected:
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void applyWidths();

    ListModel* model_ = nullptr;
    QList<int> widths_;
};
