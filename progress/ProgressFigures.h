// What the Progress window says of the tests: the summary line, the running average, the chart's
// description in words.
#pragma once

#include "progress/TestRecord.h"

#include <QPointF>

// How many ordinary tests the running average takes.
inline constexpr qsizetype AveragedTests = 10;

// "No test finished yet.", "1 test on 14 December 2026; score 70", "12 tests since 3 March 2026;
// average 72", or with twenty ordinary tests or more "... average of the last ten 72, of the ten
// before 61". Averages take ordinary tests only; dates are local, in English.
QString progressSummary(const QList<TestRecord>& tests);

// At each ordinary test, by its place among all the tests, the average of the last ten ordinary
// tests up to it (fewer at the start).
QList<QPointF> runningAverage(const QList<TestRecord>& tests);

// The summary and the last score, for whoever cannot see the chart.
QString chartDescription(const QList<TestRecord>& tests);
