// The random draw: its bookkeeping, and that every pair, every place and every usable choice is
// equally likely.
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
    void drawIsUniform_data();
    void drawIsUniform();

private:
    Fixture fixture_;
    std::unique_ptr<App> app_;
};
