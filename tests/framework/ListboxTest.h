// The list control over the model it shows: its rows, in-place editing, and clicks.
#pragma once

#include <QObject>

class ListboxTest final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void rowsChangeThroughTheModelCorrectly();
    void listShowsTheRowsOfItsModel();
    void manyRowsAtOnceAndAfterManyRemovals();
    void editableColumnReportsEachChange();
    void cellEditorKeepsTextOnOneLine();
    void clickReportsTheCell();
};
