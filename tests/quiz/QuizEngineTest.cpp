// Whole tests played through the main window: scoring, the end of a test, the timers and sounds.
#include "tests/quiz/QuizEngineTest.h"

#include "app/Startup.h"
#include "framework/core/TestSeams.h"
#include "framework/widgets/Dialogs.h"
#include "framework/widgets/Listbox.h"
#include "quiz/Window1.h"
#include "scores/Congratulations.h"
#include "scores/GameScores.h"
#include "scores/HighScoreTable.h"
#include "tests/quiz/QuizPlay.h"
#include "tests/support/OnEachShow.h"
#include "wordlist/Maintenance.h"

#include <QLineEdit>
#include <QSet>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Plays quizzes of twenty questions against the real program and checks what follows from the
// answers: 5 points for a right one, 1 point off for a wrong one, and an entry window if the final
// score beats the tenth in the table. startWith() writes the word list, starts the program and
// hands out its window, so a score file has to be written before it. playTest() gives the right
// answers first, while answerWrongUntil() stops with the wanted question still open. Tests set
// timers off through TestSeams instead of waiting, and queue replies to message boxes in advance.
const QString TooFewPairs = u"You must have at least 30 Spanish words to play this game.  I will open the Maintenance "
                            u"window so that you can add more Spanish words."_s;

// Builds the text of a score file, one line per score in the order given: {90, 85} becomes
// "P0\t90\n" followed by "P1\t85\n". Nothing is sorted, so callers pass the highest score first,
// and ten values fill the table down to its tenth row.
QByteArray scoreTable(const QList<int>& scores)
{
    QByteArray lines;
    for (qsizetype i = 0; i < scores.size(); ++i)
        lines += "P" + QByteArray::number(i) + '\t' + QByteArray::number(scores[i]) + '\n';
    return lines;
}

// Fires the timers a test may have left running: they change nothing of the question on show, if
// any ("0" when none is).
void fireLeftTimers(Window1& window, const QString& questionAfter)
{
    const QString spanish = window.ChosenWord->text();
    TestSeams::fireTimer(*window.Timer1);
    TestSeams::fireTimer(*window.Timer3);

    QCOMPARE(window.QuestionNo->text(), questionAfter);
    QCOMPARE(window.ChosenWord->text(), spanish);
    // After Quit the question is "0" and the choice box must stay disabled; with a question on
    // show, a leftover timer must not have closed it.
    QCOMPARE(window.ComboBox1->isEnabled(), questionAfter != u"0");
}

// Answers with wrong choices and "Next" up to the given question.
void answerWrongUntil(Window1& window, int question)
{
    // The question number has to be 1 or more already, so Start Test comes before the call. The
    // check for a failed test ends the loop when a step goes wrong and the number stops rising;
    // without it the loop could run for ever. For question 20 it gives 19 wrong answers, which
    // makes -19 points.
    while (window.QuestionNo->text().toInt() < question && !QTest::currentTestFailed()) {
        answer(window, false);
        moveOn(window);
    }
}

} // namespace

void QuizEngineTest::init()
{
    fixture_.init();
    // The draw repeats from run to run, so a failure comes back with the same questions.
    TestSeams::seedRandom(2026);
}

void QuizEngineTest::cleanup()
{
    app_.reset();
    fixture_.cleanup();
}

// The list is written first because the program takes its words from that file when it starts. The
// returned reference is good only while the window exists: closing the window or quitting the
// program ends that.
Window1& QuizEngineTest::startWith(int pairs)
{
    fixture_.writePreferencesFile(WordListFile, numberedWordList(pairs));
    app_ = startLexorino();
    return Window1::instance();
}

void QuizEngineTest::twentyRightAnswersEnterTheTable()
{
    Window1& window = startWith(40);
    playTest(window, 20);

    QCOMPARE(window.NPoints->text(), u"100"_s);
    QVERIFY(window.TestOver->isVisible());
    QCOMPARE(window.TestOver->text(), u"Test Over!"_s);
    QVERIFY(window.StartTest->isEnabled() && window.StartTest->isDefault());
    QVERIFY(!window.NextQuestion->isEnabled() && !window.NextQuestion->isDefault());
    QVERIFY(!window.Enter->isEnabled() && !window.Enter->isDefault());
    QVERIFY(!window.ComboBox1->isEnabled());
    QCOMPARE(window.ComboBox1->currentText(), QString());
    QCOMPARE(window.ChosenWord->text(), QString());
    QVERIFY(!window.StaticText1->isVisible() && !window.StaticText2->isVisible());
    QVERIFY(app_->quiz().state().NewHighScoreFlag);
    Congratulations* congratulations = Window::existingInstance<Congratulations>();
    QVERIFY(congratulations && congratulations->isVisible());
    QCOMPARE(QPoint(congratulations->Left(), congratulations->Top()), QPoint(600, 70));

    congratulations->NameField->setText(u"Ana"_s);
    QTest::mouseClick(congratulations->Enter, Qt::LeftButton);
    GameScores& scores = GameScores::instance();
    QVERIFY(scores.isVisible());
    QCOMPARE(QPoint(scores.Left(), scores.Top()), QPoint(600, 70));
    QCOMPARE(scores.HighScores->Cell(0, 0), u"Ana"_s);
    QCOMPARE(scores.HighScores->Cell(0, 1), u"100"_s);
    QVERIFY(fixture_.readPreferencesFile(ScoreFile).startsWith("Ana\t100\n"));
    QVERIFY(!window.TestOver->isVisible());
    QVERIFY(!app_->quiz().state().NewHighScoreFlag);
}

void QuizEngineTest::entryAfterAWrongLastAnswerKeepsItAnswered()
{
    Window1& window = startWith(40);
    playTest(window, 19);
    // The entry is confirmed with the name field left alone; what matters is that it does not
    // reopen question 20. The points stay at 19 × 5 - 1 = 94.
    Congratulations& congratulations = Congratulations::instance();
    QTest::mouseClick(congratulations.Enter, Qt::LeftButton);

    // Within the five seconds the choice box is still open, but the last question is answered.
    QVERIFY(window.ComboBox1->isEnabled());
    pickChoice(window, true);
    QVERIFY(!window.Enter->isEnabled());
    QCOMPARE(window.NPoints->text(), u"94"_s);
}

void QuizEngineTest::entryDuringTheNextTestKeepsTheFinishedScore()
{
    Window1& window = startWith(40);
    playTest(window, 20);
    // A new test begins while the entry window of the first is still open, so the points on the
    // main window are no longer the ones to be entered: they go to 5, and the table must still get
    // 100.
    QTest::mouseClick(window.StartTest, Qt::LeftButton);
    answer(window, true);
    QCOMPARE(window.NPoints->text(), u"5"_s);
    Congratulations& congratulations = Congratulations::instance();
    congratulations.NameField->setText(u"Ana"_s);
    QTest::mouseClick(congratulations.Enter, Qt::LeftButton);

    QCOMPARE(GameScores::instance().HighScores->Cell(0, 1), u"100"_s);
    QVERIFY(fixture_.readPreferencesFile(ScoreFile).startsWith("Ana\t100\n"));
    pickChoice(window, false);
    QVERIFY(!window.Enter->isEnabled());
    QCOMPARE(window.NPoints->text(), u"5"_s);
}

void QuizEngineTest::secondHighScoreEntersItsOwnPoints_data()
{
    QTest::addColumn<bool>("minimised");

    QTest::newRow("entry window left open") << false;
    QTest::newRow("entry window minimised") << true;
}

void QuizEngineTest::secondHighScoreEntersItsOwnPoints()
{
    QFETCH(bool, minimised);
    Window1& window = startWith(40);
    // Five right and fifteen wrong answers make 25 - 15 = 10, enough for the empty table. The
    // entry is left unconfirmed, so the same window is still there when the second test ends with
    // 100.
    playTest(window, 5);
    QCOMPARE(window.NPoints->text(), u"10"_s);
    Congratulations& congratulations = Congratulations::instance();
    QVERIFY(congratulations.isVisible());
    if (minimised)
        congratulations.setWindowState(Qt::WindowMinimized);

    playTest(window, 20);
    QCOMPARE(window.NPoints->text(), u"100"_s);
    congratulations.NameField->setText(u"Ana"_s);
    QTest::mouseClick(congratulations.Enter, Qt::LeftButton);

    QCOMPARE(GameScores::instance().HighScores->Cell(0, 0), u"Ana"_s);
    QCOMPARE(GameScores::instance().HighScores->Cell(0, 1), u"100"_s);
    // The second line is still an empty place, so the 10 points of the first test were not entered
    // along with the 100.
    QVERIFY(fixture_.readPreferencesFile(ScoreFile).startsWith("Ana\t100\n \t0\n"));
}

void QuizEngineTest::twentyWrongAnswersEnterNothing()
{
    Window1& window = startWith(40);
    QTest::mouseClick(window.StartTest, Qt::LeftButton);
    // A score below one needs no table, so a closed Scores window stays closed.
    GameScores::instance().Close();
    answerWrongUntil(window, 20);
    answer(window, false);

    QCOMPARE(window.NPoints->text(), u"-20"_s);
    QVERIFY(!app_->quiz().state().NewHighScoreFlag);
    QVERIFY(!Window::existingInstance<Congratulations>());
    QVERIFY(!Window::existingInstance<GameScores>());
    QVERIFY(window.TestOver->isVisible());
    QCOMPARE(window.Banner->text(), u"Nope!"_s);
    QVERIFY(window.Answer->isVisible() && window.Label->isVisible());
    QCOMPARE(window.Answer->text(), englishFor(window.ChosenWord->text()));
    QVERIFY(window.StartTest->isEnabled() && window.StartTest->isDefault());
    QVERIFY(!window.NextQuestion->isEnabled());
}

void QuizEngineTest::finalScoreAgainstTheTenthScore_data()
{
    QTest::addColumn<QByteArray>("table");
    QTest::addColumn<int>("rightAnswers");
    QTest::addColumn<QString>("points");
    QTest::addColumn<bool>("enters");

    // The tenth score, 40, is the one to beat. Ten right answers give 50 - 10 = 40, and a tie does
    // not enter; eleven give 55 - 9 = 46 and do.
    const QByteArray tenthIs40 = scoreTable({90, 85, 80, 75, 70, 65, 60, 50, 45, 40});
    QTest::newRow("tenth 40, final 40") << tenthIs40 << 10 << u"40"_s << false;
    QTest::newRow("tenth 40, final 46") << tenthIs40 << 11 << u"46"_s << true;
    // With no score file the final score is held against 0: three right answers give 15 - 17 = -2,
    // four give 20 - 16 = 4.
    QTest::newRow("empty table, final -2") << QByteArray() << 3 << u"-2"_s << false;
    QTest::newRow("empty table, final 4") << QByteArray() << 4 << u"4"_s << true;
    // Only the tenth line holds a score that starts with 0, so replace() turns that one into "zz"
    // and leaves the other nine alone. A tenth score that is not a number does not keep 4 points
    // out.
    QTest::newRow("tenth no number, final 4")
        << scoreTable({9, 8, 7, 6, 5, 4, 3, 2, 1, 0}).replace("\t0", "\tzz") << 4 << u"4"_s << true;
}

void QuizEngineTest::finalScoreAgainstTheTenthScore()
{
    QFETCH(QByteArray, table);
    QFETCH(int, rightAnswers);
    QFETCH(QString, points);
    QFETCH(bool, enters);

    // An empty table means that no score file is written at all, which is how the program finds
    // things on a first start.
    if (!table.isEmpty())
        fixture_.writePreferencesFile(ScoreFile, table);
    Window1& window = startWith(40);
    playTest(window, rightAnswers);

    QCOMPARE(window.NPoints->text(), points);
    QCOMPARE(app_->quiz().state().NewHighScoreFlag, enters);
    Congratulations* congratulations = Window::existingInstance<Congratulations>();
    QCOMPARE(congratulations && congratulations->isVisible(), enters);
}

void QuizEngineTest::closedScoresWindowStaysClosedAndTheTableCounts()
{
    // The parentheses matter: QList<int>(10, 100) is ten scores of 100, while braces would make a
    // list of the two numbers 10 and 100. As 100 is the most that twenty questions can give, the
    // best the player can reach is a tie.
    fixture_.writePreferencesFile(ScoreFile, scoreTable(QList<int>(10, 100)));
    Window1& window = startWith(40);
    GameScores::instance().Close();
    playTest(window, 20);

    // The table outlives its window: the tenth score of 100 keeps a perfect test out, and the
    // check made no window.
    QVERIFY(!Window::existingInstance<GameScores>());
    QCOMPARE(app_->scores().rows().cell(9, 1), u"100"_s);
    QVERIFY(!app_->quiz().state().NewHighScoreFlag);
    QVERIFY(!Window::existingInstance<Congratulations>());
}

void QuizEngineTest::thirtyPairsPlayAFullTest()
{
    Window1& window = startWith(30);
    QSet<QString> asked;
    // The callback gets each question while it is still open and has to answer it itself. A failed
    // check inside leaves the callback only, not the test function.
    playQuestions(window, [&](int question) {
        const QString spanish = window.ChosenWord->text();
        QVERIFY2(!asked.contains(spanish), qPrintable(spanish));
        const QStringList choices = choicesOf(window);
        QCOMPARE(choices.size(), 10);
        QCOMPARE(QSet<QString>(choices.begin(), choices.end()).size(), 10);
        QVERIFY(choices.contains(englishFor(spanish)));
        // The English of pairs already asked must not be offered again. At question 20 that takes
        // 19 of the 30 pairs away and leaves 11 for the ten choices.
        for (const QString& earlier : std::as_const(asked))
            QVERIFY(!choices.contains(englishFor(earlier)));
        asked.insert(spanish);
        // Each question starts with no choice made.
        QCOMPARE(window.ComboBox1->currentIndex(), -1);
        QCOMPARE(window.ComboBox1->currentText(), QString());
        QVERIFY(!window.Enter->isEnabled());
        // Odd questions are answered right and even ones wrong: 10 × 5 - 10 = 40.
        answer(window, question % 2 == 1);
    });
    QCOMPARE(window.NPoints->text(), u"40"_s);
}

void QuizEngineTest::tooFewPairsOpenTheWordList()
{
    Window1& window = startWith(29);
    Maintenance& maintenance = Maintenance::instance();
    // One reply for each message: the first check finds 29 pairs, and so does the second. Both are
    // queued before the click, which returns only once the list is long enough.
    TestSeams::answerNextMessage(MsgBoxOK);
    TestSeams::answerNextMessage(MsgBoxOK);
    // The player first hides the word list unchanged, then adds the thirtieth pair.
    OnEachShow player(maintenance, [&](int show) {
        QVERIFY(maintenance.isVisible());
        QCOMPARE(QApplication::activeModalWidget(), &maintenance);
        QCOMPARE(maintenance.Top(), 70);
        // The message comes before the window each time, so the count of messages equals the
        // number of the show: 1, then 2.
        QCOMPARE(TestSeams::shownMessages().size(), show);
        if (show == 2) {
            maintenance.NewWord->setText(u"word 30"_s);
            maintenance.NewDescription->setText(u"palabra 30"_s);
            maintenance.AddRow->Push();
        }
        // Closing the window lets the waiting start go on and count the pairs again; without this
        // the click below would stay in that wait.
        maintenance.CloseWindow->Push();
    });
    QTest::mouseClick(window.StartTest, Qt::LeftButton);

    QCOMPARE(TestSeams::shownMessages(), QStringList(2, TooFewPairs));
    QVERIFY(!maintenance.isVisible());
    QCOMPARE(window.QuestionNo->text(), u"1"_s);
    QVERIFY(!window.StartTest->isEnabled());
    QCOMPARE(app_->quiz().state().Z, 29);
}

void QuizEngineTest::quittingWhileWaitingForPairsQuits()
{
    Window1& window = startWith(29);
    Maintenance& maintenance = Maintenance::instance();
    TestSeams::answerNextMessage(MsgBoxOK);
    // The program quits from inside the wait for more pairs. The wait must end there: a second
    // round would add another message to the list checked below.
    OnEachShow player(maintenance, [&](int) { app_->Quit(); });
    QTest::mouseClick(window.StartTest, Qt::LeftButton);

    QVERIFY(app_->isQuitting());
    QCOMPARE(TestSeams::shownMessages(), QStringList{TooFewPairs});
    // Both windows are gone by now, so neither reference may be used any more.
    QVERIFY(!Window::existingInstance<Window1>());
    QVERIFY(!Window::existingInstance<Maintenance>());
    QCOMPARE(fixture_.readPreferencesFile(WordListFile), numberedWordList(29));
}

void QuizEngineTest::boxTextIsJudged_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<bool>("right");

    // The last step decides, and typed text is judged like a picked row: capitals do not matter,
    // and text that is not among the choices is a plain wrong answer worth -1.
    QTest::newRow("picked right") << QStringList{u"right"_s} << true;
    QTest::newRow("picked wrong") << QStringList{u"wrong"_s} << false;
    QTest::newRow("wrong, then right") << QStringList{u"wrong"_s, u"right"_s} << true;
    QTest::newRow("right, then wrong") << QStringList{u"right"_s, u"wrong"_s} << false;
    QTest::newRow("typed in capitals") << QStringList{u"typed capitals"_s} << true;
    QTest::newRow("typed other text") << QStringList{u"typed other"_s} << false;
}

void QuizEngineTest::boxTextIsJudged()
{
    QFETCH(QStringList, steps);
    QFETCH(bool, right);

    Window1& window = startWith(40);
    QTest::mouseClick(window.StartTest, Qt::LeftButton);
    for (const QString& step : std::as_const(steps)) {
        if (step == u"typed capitals")
            QTest::keyClicks(window.ComboBox1->lineEdit(), englishFor(window.ChosenWord->text()).toUpper());
        else if (step == u"typed other")
            QTest::keyClicks(window.ComboBox1->lineEdit(), u"nothing like it"_s);
        else
            pickChoice(window, step == u"right");
    }
    QVERIFY(window.Enter->isEnabled() && window.Enter->isDefault());
    QTest::mouseClick(window.Enter, Qt::LeftButton);

    QCOMPARE(window.Banner->text(), right ? u"Excellent!"_s : u"Nope!"_s);
    QCOMPARE(window.NPoints->text(), right ? u"5"_s : u"-1"_s);
    QVERIFY(window.NextQuestion->isEnabled() && window.NextQuestion->isDefault());
    // Once answered, another choice does not open the answer again.
    pickChoice(window, !right);
    QVERIFY(!window.Enter->isEnabled());
}

void QuizEngineTest::emptyChoiceCannotBeConfirmed()
{
    fixture_.writePreferencesFile(WordListFile, "\tpalabra sin inglés\n" + numberedWordList(30));
    app_ = startLexorino();
    Window1& window = Window1::instance();
    QTest::mouseClick(window.StartTest, Qt::LeftButton);
    for (int question = 1; question <= 20; ++question) {
        // The search has to be exact: looked for as a mere beginning, an empty string would match
        // the first row of any list.
        const int emptyRow = window.ComboBox1->findText(QString(), Qt::MatchExactly);
        if (emptyRow >= 0) {
            window.ComboBox1->setCurrentIndex(emptyRow);
            QCOMPARE(window.ComboBox1->currentText(), QString());
            QVERIFY(!window.Enter->isEnabled());
            return;
        }
        answer(window, false);
        moveOn(window);
    }
    // Reached only if twenty questions pass without the blank choice. The fixed seed and the list
    // decide whether it comes up, so a change to either can bring the test here.
    QFAIL("the pair without English was never offered");
}

void QuizEngineTest::erasedChoiceCannotBeConfirmed_data()
{
    QTest::addColumn<bool>("picked");

    QTest::newRow("a letter typed, then rubbed out") << false;
    QTest::newRow("a choice picked, then its text deleted") << true;
}

void QuizEngineTest::erasedChoiceCannotBeConfirmed()
{
    QFETCH(bool, picked);
    Window1& window = startWith(40);
    activate(&window);
    QTest::mouseClick(window.StartTest, Qt::LeftButton);
    QLineEdit* box = window.ComboBox1->lineEdit();
    if (picked) {
        pickChoice(window, true);
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Delete);
    } else {
        QTest::keyClicks(box, u"w"_s);
        QVERIFY(window.Enter->isEnabled());
        QTest::keyClick(box, Qt::Key_Backspace);
    }

    QCOMPARE(window.ComboBox1->currentText(), QString());
    QVERIFY(!window.Enter->isEnabled() && !window.Enter->isDefault());
    // Return finds no default button, so the empty text is not judged: a wrong answer would have
    // brought -1 and the banner.
    QTest::keyClick(box, Qt::Key_Return);
    QCOMPARE(window.NPoints->text(), u"0"_s);
    QVERIFY(!window.Banner->isVisible());
    QVERIFY(!app_->quiz().state().AnswerGivenFlag);
}

void QuizEngineTest::sounds_data()
{
    QTest::addColumn<bool>("soundOn");
    QTest::addColumn<QStringList>("played");

    // Nineteen right answers, then the wrong twentieth, then the high score: 21 sounds, compared
    // in the order they are played.
    QTest::newRow("on") << true << QStringList(19, u"OK3.wav"_s) + QStringList{u"Laser.wav"_s, u"Applause.wav"_s};
    QTest::newRow("off") << false << QStringList();
}

void QuizEngineTest::sounds()
{
    QFETCH(bool, soundOn);
    QFETCH(QStringList, played);

    Window1& window = startWith(40);
    triggerMenuItem(soundOn ? u"SoundOn"_s : u"SoundOff"_s);
    playTest(window, 19);

    QCOMPARE(window.NPoints->text(), u"94"_s);
    // Checked in both rows: with sound off the high score still happens, so the silence comes from
    // the setting.
    QVERIFY(app_->quiz().state().NewHighScoreFlag);
    QCOMPARE(TestSeams::playedSounds(), played);
}

void QuizEngineTest::timersAfterAnswers_data()
{
    QTest::addColumn<int>("question");
    QTest::addColumn<bool>("right");
    QTest::addColumn<bool>("timer1");
    QTest::addColumn<bool>("timer3");
    QTest::addColumn<QString>("questionAfter");
    QTest::addColumn<bool>("answerShownAfter");
    QTest::addColumn<bool>("fieldsEmptiedAfter");

    // Timer2 runs after every answer. Timer3 moves on after a right answer, except after the last.
    QTest::newRow("right, question 1") << 1 << true << false << true << u"2"_s << false << false;
    QTest::newRow("wrong, question 1") << 1 << false << false << false << u"1"_s << true << false;
    // After a right last answer it is Timer3 that runs, not Timer1. Once all three have been fired
    // the question is still 20 and the fields are empty.
    QTest::newRow("right, question 20") << 20 << true << false << true << u"20"_s << false << true;
    QTest::newRow("wrong, question 20") << 20 << false << true << false << u"20"_s << false << true;
}

void QuizEngineTest::timersAfterAnswers()
{
    QFETCH(int, question);
    QFETCH(bool, right);
    QFETCH(bool, timer1);
    QFETCH(bool, timer3);
    QFETCH(QString, questionAfter);
    QFETCH(bool, answerShownAfter);
    QFETCH(bool, fieldsEmptiedAfter);

    Window1& window = startWith(40);
    QTest::mouseClick(window.StartTest, Qt::LeftButton);
    answerWrongUntil(window, question);
    answer(window, right);
    QVERIFY(window.Banner->isVisible());
    QCOMPARE(window.Timer1->mode() == Timer::Single, timer1);
    QCOMPARE(window.Timer2->mode(), Timer::Single);
    QCOMPARE(window.Timer3->mode() == Timer::Single, timer3);
    QCOMPARE(window.Timer1->period(), 5000);
    QCOMPARE(window.Timer2->period(), 5000);
    QCOMPARE(window.Timer3->period(), 1000);

    // Timer3 goes first because its one second is over long before the five seconds of the others.
    // The same three calls serve all rows, since fireTimer() just returns false for a timer that
    // is not running.
    TestSeams::fireTimer(*window.Timer3);
    TestSeams::fireTimer(*window.Timer2);
    TestSeams::fireTimer(*window.Timer1);
    QVERIFY(!window.Banner->isVisible());
    QCOMPARE(window.QuestionNo->text(), questionAfter);
    QCOMPARE(window.Answer->isVisible(), answerShownAfter);
    QCOMPARE(window.Label->isVisible(), answerShownAfter);
    QCOMPARE(window.ChosenWord->text().isEmpty(), fieldsEmptiedAfter);
    QCOMPARE(window.ComboBox1->isEnabled(), !fieldsEmptiedAfter);
    if (fieldsEmptiedAfter)
        QCOMPARE(window.ComboBox1->currentText(), QString());
}

void QuizEngineTest::timersLeftFromAnEndedQuestion_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("questionAfter");

    // A right answer leaves Timer3 counting. Were it not stopped, it could still move on after the
    // button, for example from question 2 to 3 after Next.
    QTest::newRow("Quit after a right answer") << u"Quit"_s << u"0"_s;
    QTest::newRow("Next pressed within the second") << u"NextQuestion"_s << u"2"_s;
}

void QuizEngineTest::timersLeftFromAnEndedQuestion()
{
    QFETCH(QString, button);
    QFETCH(QString, questionAfter);

    Window1& window = startWith(40);
    QTest::mouseClick(window.StartTest, Qt::LeftButton);
    answer(window, true);
    QTest::mouseClick(window.centralWidget()->findChild<QPushButton*>(button), Qt::LeftButton);

    fireLeftTimers(window, questionAfter);
}

void QuizEngineTest::timersLeftFromAFinishedTest_data()
{
    QTest::addColumn<bool>("lastRight");

    // The two rows leave different timers behind: Timer3 after a right last answer, Timer1 after a
    // wrong one.
    QTest::newRow("Start Test after a right last answer") << true;
    QTest::newRow("Start Test after a wrong last answer") << false;
}

void QuizEngineTest::timersLeftFromAFinishedTest()
{
    QFETCH(bool, lastRight);

    Window1& window = startWith(40);
    QTest::mouseClick(window.StartTest, Qt::LeftButton);
    answerWrongUntil(window, 20);
    answer(window, lastRight);
    QTest::mouseClick(window.StartTest, Qt::LeftButton);
    // Nothing of the last test is left counting, and its right answer is no longer on show.
    QCOMPARE(window.Timer1->mode(), Timer::Off);
    QCOMPARE(window.Timer3->mode(), Timer::Off);
    QVERIFY(!window.Answer->isVisible() && !window.Label->isVisible());

    fireLeftTimers(window, u"1"_s);
}

void QuizEngineTest::nextStopsTheMoveOnOfARightAnswer()
{
    Window1& window = startWith(40);
    QTest::mouseClick(window.StartTest, Qt::LeftButton);
    answer(window, true);
    QTest::mouseClick(window.NextQuestion, Qt::LeftButton);
    // If the Timer3 of the first question were still counting, it would move on and take this
    // answer off the window within a second.
    answer(window, false);

    // The right answer of the second question stays up until the player moves on.
    QCOMPARE(window.Timer3->mode(), Timer::Off);
    QVERIFY(!TestSeams::fireTimer(*window.Timer3));
    QCOMPARE(window.QuestionNo->text(), u"2"_s);
    QVERIFY(window.Answer->isVisible() && window.Label->isVisible());
    QVERIFY(window.NextQuestion->isEnabled());
}

void QuizEngineTest::secondTestAfterAFinishedOne()
{
    Window1& window = startWith(40);
    // No right answers means -20 points and no entry window, so nothing has hidden "Test Over!"
    // when the next test starts.
    playTest(window, 0);
    QTest::mouseClick(window.StartTest, Qt::LeftButton);

    // Only the Quit button and a high-score entry hide "Test Over!".
    QVERIFY(window.TestOver->isVisible());
    QCOMPARE(window.NPoints->text(), u"0"_s);
    QCOMPARE(window.QuestionNo->text(), u"1"_s);
    QVERIFY(window.StaticText1->isVisible() && window.StaticText2->isVisible());
    // The points start again from 0, so one right answer makes 5 and nothing is left of the -20.
    answer(window, true);
    QCOMPARE(window.NPoints->text(), u"5"_s);
}
