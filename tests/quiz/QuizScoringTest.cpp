// A finished test's score and the high-score table: what enters it, with which points, and when.
#include "tests/quiz/QuizScoringTest.h"

#include "framework/widgets/Listbox.h"
#include "quiz/Window1.h"
#include "scores/Congratulations.h"
#include "scores/GameScores.h"
#include "scores/HighScoreTable.h"
#include "tests/quiz/QuizPlay.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Builds the text of a score file, one line per score with a name, a tab and the points: {90, 85}
// gives "P0", tab, 90, then "P1", tab, 85. The scores are written in the order given, so a caller
// who wants a ranked table has to list them highest first.
QByteArray scoreTable(const QList<int>& scores)
{
    QByteArray lines;
    for (qsizetype i = 0; i < scores.size(); ++i)
        lines += "P" + QByteArray::number(i) + '\t' + QByteArray::number(scores[i]) + '\n';
    return lines;
}

} // namespace

void QuizScoringTest::twentyRightAnswersEnterTheTable()
{
    Window1& window = startWith(40);
    playTest(window, 20);

    QCOMPARE(window.NPoints->text(), u"100"_s);
    QVERIFY(window.TestOver->isVisible());
    QCOMPARE(window.TestOver->text(), u"Test Over!"_s);
    // The test is over, so the default button has to be back on StartTest, and neither Enter nor
    // NextQuestion may keep it.
    QVERIFY(window.StartTest->isEnabled() && window.StartTest->isDefault());
    QVERIFY(!window.NextQuestion->isEnabled() && !window.NextQuestion->isDefault());
    QVERIFY(!window.Enter->isEnabled() && !window.Enter->isDefault());
    QVERIFY(!window.ComboBox1->isEnabled());
    // After a right last answer the question is cleared away. After a wrong one it stays, as
    // twentyWrongAnswersEnterNothing() checks.
    QCOMPARE(window.ComboBox1->currentText(), QString());
    QCOMPARE(window.ChosenWord->text(), QString());
    QVERIFY(!window.StaticText1->isVisible() && !window.StaticText2->isVisible());
    // The flag stays up while the entry window waits for a name and is cleared by the entry, as
    // the last line of this test shows.
    QVERIFY(app_->quiz().state().NewHighScoreFlag);
    Congratulations* congratulations = Window::existingInstance<Congratulations>();
    QVERIFY(congratulations && congratulations->isVisible());
    QCOMPARE(QPoint(congratulations->Left(), congratulations->Top()), QPoint(600, 70));

    congratulations->NameField->setText(u"Ana"_s);
    QTest::mouseClick(congratulations->Enter, Qt::LeftButton);
    GameScores& scores = GameScores::instance();
    QVERIFY(scores.isVisible());
    QCOMPARE(QPoint(scores.Left(), scores.Top()), QPoint(600, 70));
    // The table was empty, so the new entry is in the first row. The window and the file are both
    // checked, since the entry must reach each of them.
    QCOMPARE(scores.HighScores->Cell(0, 0), u"Ana"_s);
    QCOMPARE(scores.HighScores->Cell(0, 1), u"100"_s);
    QVERIFY(fixture_.readPreferencesFile(ScoreFile).startsWith("Ana\t100\n"));
    QVERIFY(!window.TestOver->isVisible());
    QVERIFY(!app_->quiz().state().NewHighScoreFlag);
}

void QuizScoringTest::entryAfterAWrongLastAnswerKeepsItAnswered()
{
    Window1& window = startWith(40);
    // Nineteen right and the last one wrong: 95 - 1 = 94, enough for an empty table, so the entry
    // window opens.
    playTest(window, 19);
    Congratulations& congratulations = Congratulations::instance();
    QTest::mouseClick(congratulations.Enter, Qt::LeftButton);

    // Within the five seconds the choice box is still open, but the last question is answered.
    QVERIFY(window.ComboBox1->isEnabled());
    // Picks the right choice of the twentieth question. If the entry had reopened that question,
    // Enter would be enabled now and the score could rise to 99.
    pickChoice(window, true);
    QVERIFY(!window.Enter->isEnabled());
    QCOMPARE(window.NPoints->text(), u"94"_s);
}

void QuizScoringTest::entryDuringTheNextTestKeepsTheFinishedScore()
{
    Window1& window = startWith(40);
    playTest(window, 20);
    // The next test starts while the entry window is still waiting, so two scores exist at once:
    // the finished 100 and the new one.
    QTest::mouseClick(window.StartTest, Qt::LeftButton);
    answer(window, true);
    QCOMPARE(window.NPoints->text(), u"5"_s);
    Congratulations& congratulations = Congratulations::instance();
    congratulations.NameField->setText(u"Ana"_s);
    QTest::mouseClick(congratulations.Enter, Qt::LeftButton);

    // The entry takes the points of the finished test, not the 5 that the main window shows by
    // now.
    QCOMPARE(GameScores::instance().HighScores->Cell(0, 1), u"100"_s);
    QVERIFY(fixture_.readPreferencesFile(ScoreFile).startsWith("Ana\t100\n"));
    // Timer3 has not been fired, so the first question of the new test is still the current one.
    // It was answered before the entry, and the entry must not open it again.
    pickChoice(window, false);
    QVERIFY(!window.Enter->isEnabled());
    QCOMPARE(window.NPoints->text(), u"5"_s);
}

void QuizScoringTest::secondHighScoreEntersItsOwnPoints_data()
{
    QTest::addColumn<bool>("minimised");

    QTest::newRow("entry window left open") << false;
    QTest::newRow("entry window minimised") << true;
}

void QuizScoringTest::secondHighScoreEntersItsOwnPoints()
{
    QFETCH(bool, minimised);
    Window1& window = startWith(40);
    // Five right and fifteen wrong: 25 - 15 = 10, enough for an empty table.
    playTest(window, 5);
    QCOMPARE(window.NPoints->text(), u"10"_s);
    Congratulations& congratulations = Congratulations::instance();
    QVERIFY(congratulations.isVisible());
    if (minimised)
        congratulations.setWindowState(Qt::WindowMinimized);

    // The first entry is never confirmed: the second test runs to its end with the entry window
    // still open or minimised.
    playTest(window, 20);
    QCOMPARE(window.NPoints->text(), u"100"_s);
    congratulations.NameField->setText(u"Ana"_s);
    QTest::mouseClick(congratulations.Enter, Qt::LeftButton);

    QCOMPARE(GameScores::instance().HighScores->Cell(0, 0), u"Ana"_s);
    QCOMPARE(GameScores::instance().HighScores->Cell(0, 1), u"100"_s);
    // The second line has a blank name and 0 points, which shows that the unconfirmed 10 was not
    // entered along the way.
    QVERIFY(fixture_.readPreferencesFile(ScoreFile).startsWith("Ana\t100\n \t0\n"));
}

void QuizScoringTest::twentyWrongAnswersEnterNothing()
{
    Window1& window = startWith(40);
    QTest::mouseClick(window.StartTest, Qt::LeftButton);
    // A score below one needs no table, so a closed Scores window stays closed.
    GameScores::instance().Close();
    answerWrongUntil(window, 20);
    // This is the twentieth wrong answer, 20 times -1. It is given apart from the others so that
    // the test ends here.
    answer(window, false);

    QCOMPARE(window.NPoints->text(), u"-20"_s);
    QVERIFY(!app_->quiz().state().NewHighScoreFlag);
    QVERIFY(!Window::existingInstance<Congratulations>());
    // Closed above, so an instance found here would have been made by the end of the test.
    QVERIFY(!Window::existingInstance<GameScores>());
    QVERIFY(window.TestOver->isVisible());
    QCOMPARE(window.Banner->text(), u"Nope!"_s);
    QVERIFY(window.Answer->isVisible() && window.Label->isVisible());
    // ChosenWord still holds the last Spanish text after a wrong answer, so the answer shown can
    // be checked against it.
    QCOMPARE(window.Answer->text(), englishFor(window.ChosenWord->text()));
    QVERIFY(window.StartTest->isEnabled() && window.StartTest->isDefault());
    QVERIFY(!window.NextQuestion->isEnabled());
}

void QuizScoringTest::finalScoreAgainstTheTenthScore_data()
{
    QTest::addColumn<QByteArray>("table");
    QTest::addColumn<int>("rightAnswers");
    QTest::addColumn<QString>("points");
    QTest::addColumn<bool>("enters");

    // Ten scores, highest first, so the last one is the tenth, the one a final score has to beat.
    const QByteArray tenthIs40 = scoreTable({90, 85, 80, 75, 70, 65, 60, 50, 45, 40});
    QTest::newRow("tenth 40, final 40") << tenthIs40 << 10 << u"40"_s << false;
    QTest::newRow("tenth 40, final 46") << tenthIs40 << 11 << u"46"_s << true;
    QTest::newRow("empty table, final -2") << QByteArray() << 3 << u"-2"_s << false;
    QTest::newRow("empty table, final 4") << QByteArray() << 4 << u"4"_s << true;
    QTest::newRow("tenth no number, final 4")
        << scoreTable({9, 8, 7, 6, 5, 4, 3, 2, 1, 0}).replace("\t0", "\tzz") << 4 << u"4"_s << true;
}

void QuizScoringTest::finalScoreAgainstTheTenthScore()
{
    QFETCH(QByteArray, table);
    QFETCH(int, rightAnswers);
    QFETCH(QString, points);
    QFETCH(bool, enters);

    // The file has to be in place before startWith() opens the program. An empty table writes no
    // file at all.
    if (!table.isEmpty())
        fixture_.writePreferencesFile(ScoreFile, table);
    Window1& window = startWith(40);
    playTest(window, rightAnswers);

    QCOMPARE(window.NPoints->text(), points);
    QCOMPARE(app_->quiz().state().NewHighScoreFlag, enters);
    Congratulations* congratulations = Window::existingInstance<Congratulations>();
    // The window may not have been made, so the pointer is tested first; a missing window and a
    // hidden one both count as no entry.
    QCOMPARE(congratulations && congratulations->isVisible(), enters);
}

void QuizScoringTest::closedScoresWindowStaysClosedAndTheTableCounts()
{
    // With round brackets the list is ten scores of 100; braces would make it the two scores 10
    // and 100.
    fixture_.writePreferencesFile(ScoreFile, scoreTable(QList<int>(10, 100)));
    Window1& window = startWith(40);
    GameScores::instance().Close();
    playTest(window, 20);

    // The table outlives its window: the tenth score of 100 keeps a perfect test out, and the
    // check made no window.
    QVERIFY(!Window::existingInstance<GameScores>());
    // Row 9 is the tenth place and column 1 its points. The table is read through the application,
    // since no window holds it now.
    QCOMPARE(app_->scores().rows().cell(9, 1), u"100"_s);
    QVERIFY(!app_->quiz().state().NewHighScoreFlag);
    QVERIFY(!Window::existingInstance<Congratulations>());
}
