// The Progress window: the chart of the recorded scores, the words missed most, the summary line,
// its description for screen readers, and clearing the record.
#include "tests/progress/ProgressWindowTest.h"

#include "framework/core/TestSeams.h"
#include "framework/widgets/Dialogs.h"
#include "framework/widgets/Listbox.h"
#include "framework/widgets/PointChart.h"
#include "progress/Progress.h"
#include "quiz/Window1.h"
#include "tests/progress/ProgressPlay.h"
#include "tests/progress/SeededHistory.h"
#include "tests/quiz/QuizPlay.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Stands for both the summary and the description when there are no tests. summaryLine also goes
// by it to decide whether the button, the chart and the list should be empty or off.
const QString NoTest = u"No test finished yet."_s;

// A record of tests with these right answers out of twenty, a day apart from 1 March 2026; the
// tests at the places listed are Repeat Mistakes tests.
QByteArray record(const QList<int>& rightAnswers, const QList<qsizetype>& repeats = {})
{
    // A test's place in the list is also its number of days after 1 March. So {15, 4, 20} with
    // repeats {2} gives tests on 1, 2 and 3 March, the third a repeat.
    QByteArray lines = HistoryHeader;
    for (qsizetype test = 0; test < rightAnswers.size(); ++test)
        lines += scoredTest(noonOf(2026, 3, 1).addDays(test), rightAnswers[test], repeats.contains(test));
    return lines;
}

// The scores the chart should hold, in the order of the tests: 0 right gives -20, 15 gives 70 and
// 20 gives 100.
QList<double> scoresOf(const QList<int>& rightAnswers)
{
    QList<double> scores;
    for (const int right : rightAnswers)
        scores.append(scoreOf(right));
    return scores;
}

} // namespace

void ProgressWindowTest::init()
{
    fixture_.init();
}

void ProgressWindowTest::cleanup()
{
    // The program goes first, while the fixture it was started on is still in place.
    app_.reset();
    fixture_.cleanup();
}

// The record has to be handed over at the start, before the window is opened. Empty bytes mean no
// record file, while HistoryHeader alone means a file without tests; the two are tried separately.
Progress& ProgressWindowTest::openWith(const QByteArray& history)
{
    app_ = startWithRecord(fixture_, numberedWordList(40), history);
    triggerMenuItem(u"ScoresShowProgress"_s);
    return Progress::instance();
}

// Twelve tests, the sixth a Repeat Mistakes test: eleven ordinary ones, so that the last point of
// the average leaves out the first test.
void ProgressWindowTest::showsTheRecord()
{
    // The place in the list gives the day, so the last test is on 12 March. Pair 20 is missed by
    // all but the test with 20 right, 11 times and last on 12 March. Pair 19 escapes the last two
    // tests, which leaves 10 misses, the last on 10 March.
    const QList<int> rights{0, 2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 19};
    Progress& window = openWith(record(rights, {5}));

    QVERIFY(window.isVisible());
    QCOMPARE(window.windowTitle(), u"Progress"_s);
    QCOMPARE(window.Left(), 870);
    QCOMPARE(window.Top(), 70);
    PointChart& chart = *window.ScoreChart;
    QCOMPARE(chart.values(), scoresOf(rights));
    QCOMPARE(chart.marked(),
             (QList<bool>{false, false, false, false, false, true, false, false, false, false, false, false}));
    // Each point is the mean of up to ten ordinary scores ending at that test. There is none at 5,
    // the repeat test. At 6 the scores -20, -8, 4, 16, 28 and 52 give 72 / 6 = 12; at 11 the first
    // score drops out and 514 / 10 gives 51.4.
    const QList<QPointF> average{{0, -20},       {1, -14},  {2, -8},        {3, -2},  {4, 4},    {6, 12},
                                 {7, 136.0 / 7}, {8, 26.5}, {9, 300.0 / 9}, {10, 40}, {11, 51.4}};
    QCOMPARE(chart.line().size(), average.size());
    for (qsizetype i = 0; i < average.size(); ++i)
        QVERIFY2(qFuzzyCompare(chart.line()[i].x(), average[i].x()) &&
                     qAbs(chart.line()[i].y() - average[i].y()) < 1e-9,
                 qPrintable(QString::number(i)));

    // Each score is painted where the chart says, repeat tests in their own colour.
    const QImage painted = chart.grab().toImage();
    for (qsizetype test = 0; test < rights.size(); ++test) {
        // The pixel is looked up through the chart's own mapping, so the test holds whatever the
        // scale or margins.
        const QPoint centre = chart.positionOf(double(test), scoreOf(rights[test])).toPoint();
        QCOMPARE(painted.pixelColor(centre), test == 5 ? PointChart::MarkedColour : PointChart::PointColour);
    }

    // The average here takes in all eleven ordinary tests, 494 / 11 rounded to 45, and so differs
    // from the chart's last point, 51.4. The last score is 94, for 19 right.
    const QString summary = u"12 tests since 1 March 2026; average 45"_s;
    QCOMPARE(window.Summary->text(), summary);
    QCOMPARE(chart.accessibleDescription(), u"Scores of your tests: "_s + summary + u". Last score 94."_s);
    QVERIFY(window.ClearProgress->isEnabled());
    // A pair is missed in every test with fewer right answers than its number.
    QCOMPARE(rowsOf(*window.MissedWords), (Rows{{u"palabra 20"_s, u"word 20"_s, u"11"_s, u"12 Mar 2026"_s},
                                                {u"palabra 19"_s, u"word 19"_s, u"10"_s, u"10 Mar 2026"_s},
                                                {u"palabra 18"_s, u"word 18"_s, u"9"_s, u"9 Mar 2026"_s},
                                                {u"palabra 17"_s, u"word 17"_s, u"9"_s, u"9 Mar 2026"_s},
                                                {u"palabra 16"_s, u"word 16"_s, u"8"_s, u"8 Mar 2026"_s},
                                                {u"palabra 15"_s, u"word 15"_s, u"8"_s, u"8 Mar 2026"_s},
                                                {u"palabra 14"_s, u"word 14"_s, u"7"_s, u"7 Mar 2026"_s},
                                                {u"palabra 13"_s, u"word 13"_s, u"7"_s, u"7 Mar 2026"_s},
                                                {u"palabra 12"_s, u"word 12"_s, u"6"_s, u"6 Mar 2026"_s},
                                                {u"palabra 11"_s, u"word 11"_s, u"6"_s, u"6 Mar 2026"_s}}));
}

void ProgressWindowTest::summaryLine_data()
{
    QTest::addColumn<QByteArray>("history");
    QTest::addColumn<QString>("summary");
    QTest::addColumn<QString>("description");

    QTest::newRow("no record") << QByteArray() << NoTest << NoTest;
    QTest::newRow("an empty record") << HistoryHeader << NoTest << NoTest;
    // A single test has its own wording: "on" its date instead of "since", and "score" instead of
    // "average".
    QTest::newRow("one test") << HistoryHeader + scoredTest(noonOf(2026, 12, 14), 15)
                              << u"1 test on 14 December 2026; score 70"_s
                              << u"Scores of your tests: 1 test on 14 December 2026; score 70. Last score 70."_s;
    // Repeat Mistakes tests count as tests, not in the averages.
    QTest::newRow("three tests") << record({15, 4, 20}, {2}) << u"3 tests since 1 March 2026; average 37"_s
                                 << u"Scores of your tests: 3 tests since 1 March 2026; average 37. Last score 100."_s;
    // Twelve tests score 40 and then ten score 70. With test 4 marked as a repeat, 21 ordinary
    // ones remain: the last ten average 70, the ten before them 40, and the earliest falls outside
    // both.
    QList<int> twentyTwo(12, 10);
    twentyTwo += QList<int>(10, 15);
    QTest::newRow("twenty ordinary tests and more")
        << record(twentyTwo, {4}) << u"22 tests since 1 March 2026; average of the last ten 70, of the ten before 40"_s
        << u"Scores of your tests: 22 tests since 1 March 2026; average of the last ten 70, of the ten before 40. "
           u"Last score 70."_s;
    // Twenty tests, but with the first a repeat just 19 are ordinary, too few for two groups of
    // ten, so the line gives one average.
    QTest::newRow("twenty tests, a repeat among them")
        << record(QList<int>(20, 15), {0}) << u"20 tests since 1 March 2026; average 70"_s
        << u"Scores of your tests: 20 tests since 1 March 2026; average 70. Last score 70."_s;
    // With no ordinary test there is nothing to average, and the line says so. The last score is
    // still given, 4 for the second repeat test.
    QTest::newRow("Repeat Mistakes tests alone")
        << record({15, 4}, {0, 1}) << u"2 tests since 1 March 2026; Repeat Mistakes only"_s
        << u"Scores of your tests: 2 tests since 1 March 2026; Repeat Mistakes only. Last score 4."_s;
}

void ProgressWindowTest::summaryLine()
{
    QFETCH(QByteArray, history);
    QFETCH(QString, summary);
    QFETCH(QString, description);
    Progress& window = openWith(history);

    QCOMPARE(window.Summary->text(), summary);
    QCOMPARE(window.ScoreChart->accessibleDescription(), description);
    // What the button should do follows from the row's text: it is off exactly where the summary
    // says that no test is finished.
    QCOMPARE(window.ClearProgress->isEnabled(), summary != NoTest);
    if (summary == NoTest) {
        QCOMPARE(window.ScoreChart->values(), QList<double>());
        QCOMPARE(window.MissedWords->ListCount(), 0);
    }
}

void ProgressWindowTest::followsATestEndedWhileOpen()
{
    Progress& window = openWith(record({15}));
    // Played in the same running program, all twenty right. The window is not opened again, so it
    // has to take up the new test by itself: 70 and 100 average 85.
    playTest(Window1::instance(), 20);

    QCOMPARE(window.ScoreChart->values(), (QList<double>{70, 100}));
    QCOMPARE(window.Summary->text(), u"2 tests since 1 March 2026; average 85"_s);
    // The count of misses for the first row stays 1, since the test just played missed nothing.
    QCOMPARE(window.MissedWords->Cell(0, 2), u"1"_s);
}

void ProgressWindowTest::clearProgress_data()
{
    QTest::addColumn<int>("answer");
    QTest::newRow("OK") << MsgBoxOK;
    QTest::newRow("Cancel") << MsgBoxCancel;
}

void ProgressWindowTest::clearProgress()
{
    QFETCH(int, answer);
    const QByteArray seeded = record({15, 4});
    Progress& window = openWith(seeded);
    // Queued before the button is pushed, because the question is asked while Push runs.
    TestSeams::answerNextMessage(answer);
    window.ClearProgress->Push();

    QCOMPARE(TestSeams::shownMessages(), QStringList{u"Last chance - I'm going to clear your progress!"_s});
    const bool cleared = answer == MsgBoxOK;
    // Clearing leaves the file with its header and no tests. Cancel must leave every byte as it
    // was.
    QCOMPARE(fixture_.readPreferencesFile(HistoryFile), cleared ? HistoryHeader : seeded);
    QCOMPARE(window.Summary->text(), cleared ? NoTest : u"2 tests since 1 March 2026; average 37"_s);
    QCOMPARE(window.ScoreChart->values().size(), cleared ? 0 : 2);
    // With 15 and 4 right, pairs 5 to 20 have been missed, sixteen in all, but the list stops at
    // ten rows.
    QCOMPARE(window.MissedWords->ListCount(), cleared ? 0 : 10);
    QCOMPARE(window.ClearProgress->isEnabled(), !cleared);
}
