// The word list's order of texts: its keys.
#pragma once

#include <QObject>

class SpanishOrderTest final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void sortKeyOrder_data();
    void sortKeyOrder();
    void sortKeyIgnoresCaseAndAccents();
};
