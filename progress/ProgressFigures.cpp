// What the Progress window says of the tests: the summary line, the running average, the chart's
// description in words.
#include "progress/ProgressFigures.h"

#include <QLocale>

#include <cmath>
#include <numeric>

using namespace Qt::StringLiterals;

namespace {

// Puts the recorded tests, oldest first, into the words and points the Progress window shows.
// Repeat tests count towards the number of tests and the dates but are kept out of the averages.
// chartDescription builds on progressSummary, while runningAverage computes its points separately.
QString dayOf(const QDateTime& ended)
{
    return QLocale(QLocale::English).toString(ended.toLocalTime().date(), u"d MMMM yyyy"_s);
}

QList<qint32> ordinaryScores(const QList<TestRecord>& tests)
{
    QList<qint32> scores;
    for (const TestRecord& test : tests) {
        if (!test.repeat)
            scores.append(test.score);
    }
    return scores;
}

qint64 roundedAverage(QList<qint32>::const_iterator begin, QList<qint32>::const_iterator end)
{
    // The range must not be empty, as its length is the divisor. Halves round away from zero: 70
    // and 71 average 70.5 and give 71.
    return std::lround(double(std::accumulate(begin, end, qint64(0))) / double(end - begin));
}

QString averages(const QList<qint32>& scores)
{
    if (scores.isEmpty())
        return u"Repeat Mistakes only"_s;
    // Two full groups need twenty scores: 19 give one average over all of them. With 25, the
    // groups are indices 15 to 24 and 5 to 14, and the first five are not used.
    if (scores.size() < 2 * AveragedTests)
        return u"average %1"_s.arg(roundedAverage(scores.cbegin(), scores.cend()));
    const auto lastTen = scores.cend() - AveragedTests;
    return u"average of the last ten %1, of the ten before %2"_s.arg(roundedAverage(lastTen, scores.cend()))
        .arg(roundedAverage(lastTen - AveragedTests, lastTen));
}

} // namespace

QString progressSummary(const QList<TestRecord>& tests)
{
    if (tests.isEmpty())
        return u"No test finished yet."_s;
    if (tests.size() == 1)
        return u"1 test on %1; score %2"_s.arg(dayOf(tests.first().ended)).arg(tests.first().score);
    return u"%1 tests since %2; %3"_s.arg(tests.size())
        .arg(dayOf(tests.first().ended), averages(ordinaryScores(tests)));
}

QList<QPointF> runningAverage(const QList<TestRecord>& tests)
{
    QList<QPointF> average;
    QList<qint32> scores;
    for (qsizetype place = 0; place < tests.size(); ++place) {
        if (tests[place].repeat)
            continue;
        scores.append(tests[place].score);
        // Ordinary 60, repeat 90, ordinary 80 give the points (0, 60) and (2, 70): the repeat test
        // leaves a gap in x and does not enter the average.
        const auto from = scores.cend() - std::min(scores.size(), AveragedTests);
        average.append(QPointF(double(place),
                               double(std::accumulate(from, scores.cend(), qint64(0))) / double(scores.cend() - from)));
    }
    return average;
}

QString chartDescription(const QList<TestRecord>& tests)
{
    if (tests.isEmpty())
        return progressSummary(tests);
    return u"Scores of your tests: %1. Last score %2."_s.arg(progressSummary(tests)).arg(tests.last().score);
}
