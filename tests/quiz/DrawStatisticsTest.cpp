// The random draw: its bookkeeping, and that every pair, every place and every usable choice is
// equally likely.
#include "tests/quiz/DrawStatisticsTest.h"

#include "framework/core/ListModel.h"
#include "framework/core/TestSeams.h"
#include "quiz/ChoiceDraw.h"
#include "quiz/Quiz.h"
#include "tests/quiz/WordPairs.h"

#include <QSet>
#include <QTest>

#include <cmath>
#include <numeric>

using namespace Qt::StringLiterals;

namespace {

double chiSquare(const QList<double>& observed, const QList<double>& expected)
{
    double sum = 0;
    for (qsizetype i = 0; i < observed.size(); ++i)
        sum += (observed[i] - expected[i]) * (observed[i] - expected[i]) / expected[i];
    return sum;
}

double chiSquare(const QList<double>& counts)
{
    const double total = std::accumulate(counts.begin(), counts.end(), 0.0);
    return chiSquare(counts, QList<double>(counts.size(), total / double(counts.size())));
}

// The value of the chi-square distribution for these categories that chance alone exceeds about
// once in ten million (Wilson and Hilferty's approximation), while a pair or a place left out or
// favoured goes far beyond it.
double farTail(qsizetype categories)
{
    constexpr double StandardScore = 5.2;
    const double freedom = double(categories - 1);
    const double spread = std::sqrt(2 / (9 * freedom));
    return freedom * std::pow(1 - spread * spread + StandardScore * spread, 3);
}

QList<qint32> inOrder(qint32 count)
{
    QList<qint32> numbers(count);
    std::iota(numbers.begin(), numbers.end(), 0);
    return numbers;
}

// Pairs 1 to 40 whose Spanish runs from "palabra 1" to "palabra 30" and again from "palabra 1":
// the first ten Spanish texts are each shared by two pairs.
Pairs sharedSpanishPairs()
{
    Pairs pairs;
    for (int i = 1; i <= 40; ++i)
        pairs.append({u"word %1"_s.arg(i), u"palabra %1"_s.arg((i - 1) % 30 + 1)});
    return pairs;
}

} // namespace

void DrawStatisticsTest::init()
{
    TestSeams::seedRandom(20261213);
}

void DrawStatisticsTest::drawLeavesTheNumbersInOrder_data()
{
    QTest::addColumn<qint32>("count");
    QTest::addColumn<qint32>("drawn");

    QTest::newRow("ten, drawn whole") << 10 << 10;
    QTest::newRow("eleven, the last question of a short list") << 11 << 11;
    QTest::newRow("thirty, drawn whole") << 30 << 30;
    QTest::newRow("a long list, a question's worth") << 100000 << 25;
}

void DrawStatisticsTest::drawLeavesTheNumbersInOrder()
{
    QFETCH(qint32, count);
    QFETCH(qint32, drawn);

    QList<qint32> numbers = inOrder(count);
    for (int draw = 0; draw < 200; ++draw) {
        PositionDraw positions(numbers, count);
        QSet<qint32> seen;
        while (positions.drawn() < drawn) {
            const qint32 position = positions.next();
            QVERIFY(position >= 0 && position < count);
            seen.insert(position);
        }
        QCOMPARE(seen.size(), drawn);
        QCOMPARE(positions.atEnd(), drawn == count);
    }
    QCOMPARE(numbers, inOrder(count));
}

void DrawStatisticsTest::drawIsUniform_data()
{
    QTest::addColumn<Pairs>("pairs");

    QTest::newRow("every pair its own Spanish") << numberedPairs(30);
    QTest::newRow("ten Spanish texts of two pairs each") << sharedSpanishPairs();
}

// Thousands of questions drawn: every pair is asked as often, the right answer stands in every
// place as often, and each pair that may stand beside the question (not asked yet, and of another
// Spanish) is offered as often as the others.
void DrawStatisticsTest::drawIsUniform()
{
    QFETCH(Pairs, pairs);
    constexpr int Tests = 300;
    const auto words = wordListModel(pairs);
    Quiz quiz;

    QList<double> asked(pairs.size(), 0);
    QList<double> places(ChoiceCount, 0);
    QList<double> offered(pairs.size(), 0);
    QList<double> offeredIfUniform(pairs.size(), 0);
    for (int test = 0; test < Tests && !QTest::currentTestFailed(); ++test) {
        quiz.begin(*words);
        for (int question = 1; question <= Quiz::QuestionsPerTest && !QTest::currentTestFailed(); ++question) {
            const Quiz::Question drawn = quiz.nextQuestion();
            asked[pairNumber(quiz.state().CorrectAnswer) - 1] += 1;
            const QStringList& choices = drawn.choices;
            QCOMPARE(choices.size(), ChoiceCount);
            places[choices.indexOf(quiz.state().CorrectAnswer)] += 1;
            for (const QString& choice : choices) {
                if (choice != quiz.state().CorrectAnswer)
                    offered[pairNumber(choice) - 1] += 1;
            }
            // The working arrays hold the pairs not asked yet.
            QList<int> usable;
            for (qsizetype i = 0; i < quiz.state().Z; ++i) {
                if (quiz.state().DescriptionArray[i] != drawn.spanish)
                    usable.append(pairNumber(quiz.state().WordArray[i]));
            }
            for (const int pair : std::as_const(usable))
                offeredIfUniform[pair - 1] += double(ChoiceCount - 1) / double(usable.size());
        }
    }
    if (QTest::currentTestFailed())
        return;

    QVERIFY2(chiSquare(asked) < farTail(pairs.size()), qPrintable(QString::number(chiSquare(asked))));
    QVERIFY2(chiSquare(places) < farTail(ChoiceCount), qPrintable(QString::number(chiSquare(places))));
    const double choiceSpread = chiSquare(offered, offeredIfUniform);
    QVERIFY2(choiceSpread < farTail(pairs.size()), qPrintable(QString::number(choiceSpread)));
}
