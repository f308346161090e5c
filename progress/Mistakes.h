// The words a player keeps missing: the pairs whose latest answer was wrong, and those missed most.
#pragma once

#include "base/WordPair.h"
#include "progress/TestRecord.h"

#include <QDate>

class ListModel;

// The pairs (the Spanish asked and its right English) whose latest recorded answer was wrong,
// the most recently missed first.
QList<WordPair> latestMistakes(const QList<TestRecord>& tests);

// Those of the pairs that the list holds (column 0 the English, column 1 the Spanish, both
// matched exactly), in their order, at most most of them.
QList<WordPair> pairsInList(const QList<WordPair>& pairs, const ListModel& list, qsizetype most);

struct MissedPair
{
    WordPair pair;
    qint32 times = 0;
    // The local date of the test that last missed it.
    QDate lastMissed;

    friend bool operator==(const MissedPair&, const MissedPair&) = default;
};

// The pairs missed most often over every test, the most recently missed first among equals; at
// most most of them.
QList<MissedPair> mostMissed(const QList<TestRecord>& tests, qsizetype most);
