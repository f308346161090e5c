// The bubble sort that ranks a new high score among the ten stored ones.
#pragma once

#include <QObject>

class ScoreTableTest final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void bubbleSortRanks_data();
    void bubbleSortRanks();
};
