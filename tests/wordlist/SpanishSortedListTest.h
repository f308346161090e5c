// A list's rows sorted in the word list's order and kept in it, as a window shows them.
#pragma once

#include <QObject>

class SpanishSortedListTest final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void sortIsStableAndIgnoresCaseAndAccents();
    void sortedListTakesNewRowsInPlace_data();
    void sortedListTakesNewRowsInPlace();
    void resortAfterAnEditAndSelectionFollowsItsRow();
};
