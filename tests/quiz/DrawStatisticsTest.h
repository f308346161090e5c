// The random draw: its bookkeeping, and that every pair and every place is equally likely.
#pragma once

#include "app/App.h"
#include "tests/support/Fixture.h"

#include <QObject>

class DrawStatisticsTest final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void drawLeavesTheNumbersInOrder_data();
    void drawLeavesTheNumbersInOrder();
    void pairsAndPlacesAreUniform();

private:
    Fixture fixture_;
    std::unique_ptr<App> app_;
};
