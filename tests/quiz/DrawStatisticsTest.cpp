// The random draw: its bookkeeping, and that every pair and every place is equally likely.
#include "tests/quiz/DrawStatisticsTest.h"

#include "app/Startup.h"
#include "framework/TestSeams.h"
#include "quiz/ChoiceDraw.h"
#include "quiz/Window1.h"
#include "tests/quiz/QuizPlay.h"

#include <QSet>
#include <QTest>

#include <numeric>

using namespace Qt::StringLiterals;

namespace {

double chiSquare(const QList<int>& counts)
{
    const double expected = double(std::accumulate(counts.begin(), counts.end(), 0)) / double(counts.size());
    double sum = 0;
    for (const int observed : counts)
        sum += (observed - expected) * (observed - expected) / expected;
    return sum;
}

QList<qint32> inOrder(qint32 count)
{
    QList<qint32> numbers(count);
    std::iota(numbers.begin(), numbers.end(), 0);
    return numbers;
}

} // namespace

void DrawStatisticsTest::init()
{
    fixture_.init();
    TestSeams::seedRandom(20261213);
}

void DrawStatisticsTest::cleanup()
{
    app_.reset();
    fixture_.cleanup();
}

void DrawStatisticsTest::drawLeavesTheNumbersInOrder_data()
{
    QTest::addColumn<qint32>("count");

    QTest::newRow("ten, the least") << 10;
    QTest::newRow("eleven, the last question of a short list") << 11;
    QTest::newRow("thirty") << 30;
    QTest::newRow("a long list") << 100000;
}

void DrawStatisticsTest::drawLeavesTheNumbersInOrder()
{
    QFETCH(qint32, count);

    QList<qint32> numbers = inOrder(count);
    for (int draw = 0; draw < 200; ++draw) {
        const std::array<qint32, ChoiceCount> drawn = drawPositions(numbers, count);
        QCOMPARE(QSet<qint32>(drawn.begin(), drawn.end()).size(), ChoiceCount);
        for (const qint32 position : drawn)
            QVERIFY(position >= 0 && position < count);
    }
    QCOMPARE(numbers, inOrder(count));
}

// Thousands of questions played through the window. The bounds lie far out in the tails of the
// chi-square distributions (29 and 9 degrees of freedom), where chance alone does not reach, while
// a pair or a place left out or favoured goes far beyond them.
void DrawStatisticsTest::pairsAndPlacesAreUniform()
{
    constexpr int Pairs = 30;
    constexpr int Tests = 300;
    fixture_.writePreferencesFile(u"lexorinomaintenance3.txt"_s, numberedWordList(Pairs));
    app_ = startLexorino();
    Window1& window = Window1::instance();

    QList<int> asked(Pairs, 0);
    QList<int> places(ChoiceCount, 0);
    for (int test = 0; test < Tests; ++test) {
        QTest::mouseClick(window.StartTest, Qt::LeftButton);
        for (int question = 1; question <= 20; ++question) {
            const QString spanish = window.ChosenWord->text();
            const int pair = spanish.section(u' ', 1).toInt();
            QVERIFY(pair >= 1 && pair <= Pairs);
            asked[pair - 1] += 1;
            const int place = window.ComboBox1->findText(englishFor(spanish), Qt::MatchExactly);
            QVERIFY(place >= 0);
            places[place] += 1;
            answer(window, false);
            if (QTest::currentTestFailed())
                return;
            if (question < 20)
                moveOn(window);
        }
    }

    QVERIFY2(chiSquare(asked) < 100.0, qPrintable(QString::number(chiSquare(asked))));
    QVERIFY2(chiSquare(places) < 63.0, qPrintable(QString::number(chiSquare(places))));
}
