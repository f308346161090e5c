// The list control over the model it shows: its rows, in-place editing, clicks and the stable sort.
#pragma once

#include <QObject>

class ListboxTest final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void rowsChangeThroughTheModelCorrectly();
    void listShowsTheRowsOfItsModel();
    void sortIsStableAndIgnoresCaseAndAccents();
    void sortedListTakesNewRowsInPlace_data();
    void sortedListTakesNewRowsInPlace();
    void resortAfterAnEditAndSelectionFollowsItsRow();
    void manyRowsAtOnceAndAfterManyRemovals();
    void editableColumnReportsEachChange();
    void cellEditorKeepsTextOnOneLine();
    void clickReportsTheCell();
};
