// The word list's order of texts: its keys, and a list's rows sorted and kept in it.
#pragma once

#include <QObject>

class SpanishOrderTest final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void sortKeyOrder_data();
    void sortKeyOrder();
    void sortKeyIgnoresCaseAndAccents();
    void sortIsStableAndIgnoresCaseAndAccents();
    void sortedListTakesNewRowsInPlace_data();
    void sortedListTakesNewRowsInPlace();
    void resortAfterAnEditAndSelectionFollowsItsRow();
};
