// The random draw: its bookkeeping, and that every pair, every place and every usable choice is
// equally likely.
#pragma once

#include <QObject>

class DrawStatisticsTest final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();

    void drawLeavesTheNumbersInOrder_data();
    void drawLeavesTheNumbersInOrder();
    void drawIsUniform_data();
    void drawIsUniform();
};
