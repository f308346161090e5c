// The timers and sounds of a test played through the main window, and the timers an ended
// question or test leaves.
#include "tests/quiz/QuizTimersTest.h"

#include "framework/core/TestSeams.h"
#include "quiz/Window1.h"
#include "tests/quiz/QuizPlay.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Fires the timers a test may have left running: they change nothing of the question on show, if
// any ("0" when none is).
void fireLeftTimers(Window1& window, const QString& questionAfter)
{
    // Read before the timers fire, or a question changed by them would be compared with itself.
    const QString spanish = window.ChosenWord->text();
    // A timer that is off does not fire, so both can be tried whichever of them was left running.
    TestSeams::fireTimer(*window.Timer1);
    TestSeams::fireTimer(*window.Timer3);

    QCOMPARE(window.QuestionNo->text(), questionAfter);
    QCOMPARE(window.ChosenWord->text(), spanish);
    QCOMPARE(window.ComboBox1->isEnabled(), questionAfter != u"0");
}

} // namespace

void QuizTimersTest::sounds_data()
{
    QTest::addColumn<bool>("soundOn");
    QTest::addColumn<QStringList>("played");

    // 19 right answers, the wrong last one, then the high score. With the sound off the list stays
    // empty.
    QTest::newRow("on") << true << QStringList(19, u"OK3.wav"_s) + QStringList{u"Laser.wav"_s, u"Applause.wav"_s};
    QTest::newRow("off") << false << QStringList();
}

void QuizTimersTest::sounds()
{
    QFETCH(bool, soundOn);
    QFETCH(QStringList, played);

    Window1& window = startWith(40);
    triggerMenuItem(soundOn ? u"SoundOn"_s : u"SoundOff"_s);
    playTest(window, 19);

    // 19 times 5, less 1 for the wrong answer, is 94. The points and the high-score flag are the
    // same in both rows, so the empty list of "off" comes from the menu choice and not from a test
    // that went differently.
    QCOMPARE(window.NPoints->text(), u"94"_s);
    QVERIFY(app_->quiz().state().NewHighScoreFlag);
    QCOMPARE(TestSeams::playedSounds(), played);
}

// timer1 and timer3 tell which timers run straight after the answer; the columns ending in After
// describe the window once the timers have been fired.
void QuizTimersTest::timersAfterAnswers_data()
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
    // Only Timer2 runs here, so question 1 stays with its right answer on show until the player
    // moves on.
    QTest::newRow("wrong, question 1") << 1 << false << false << false << u"1"_s << true << false;
    QTest::newRow("right, question 20") << 20 << true << false << true << u"20"_s << false << true;
    // There is no question 21: the number stays 20 and the fired timer empties the fields instead,
    // Timer1 after a wrong answer and Timer3 after a right one.
    QTest::newRow("wrong, question 20") << 20 << false << true << false << u"20"_s << false << true;
}

void QuizTimersTest::timersAfterAnswers()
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

    // Fired by hand, so that the test need not wait out the periods, and in an order they could
    // run out in: 1000 before 5000.
    TestSeams::fireTimer(*window.Timer3);
    TestSeams::fireTimer(*window.Timer2);
    TestSeams::fireTimer(*window.Timer1);
    // In the row "wrong, question 1" nothing but Timer2 was running, so it is Timer2 that hides
    // the banner.
    QVERIFY(!window.Banner->isVisible());
    QCOMPARE(window.QuestionNo->text(), questionAfter);
    QCOMPARE(window.Answer->isVisible(), answerShownAfter);
    QCOMPARE(window.Label->isVisible(), answerShownAfter);
    QCOMPARE(window.ChosenWord->text().isEmpty(), fieldsEmptiedAfter);
    QCOMPARE(window.ComboBox1->isEnabled(), !fieldsEmptiedAfter);
    if (fieldsEmptiedAfter)
        QCOMPARE(window.ComboBox1->currentText(), QString());
}

void QuizTimersTest::timersLeftFromAnEndedQuestion_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("questionAfter");

    QTest::newRow("Quit after a right answer") << u"Quit"_s << u"0"_s;
    QTest::newRow("Next pressed within the second") << u"NextQuestion"_s << u"2"_s;
}

// The right answer starts Timer3, and the button is pressed before it fires. A timer that still
// acted would take question 2 on to 3, or disturb the window that shows 0 after Quit.
void QuizTimersTest::timersLeftFromAnEndedQuestion()
{
    QFETCH(QString, button);
    QFETCH(QString, questionAfter);

    Window1& window = startWith(40);
    QTest::mouseClick(window.StartTest, Qt::LeftButton);
    answer(window, true);
    QTest::mouseClick(window.centralWidget()->findChild<QPushButton*>(button), Qt::LeftButton);

    fireLeftTimers(window, questionAfter);
}

void QuizTimersTest::timersLeftFromAFinishedTest_data()
{
    QTest::addColumn<bool>("lastRight");

    QTest::newRow("Start Test after a right last answer") << true;
    QTest::newRow("Start Test after a wrong last answer") << false;
}

// Either end of a test leaves a timer running: Timer3 after a right last answer, Timer1 after a
// wrong one. Start Test is pressed before it fires; a late one would empty the fields of the new
// question 1.
void QuizTimersTest::timersLeftFromAFinishedTest()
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

// The wrong second answer starts no Timer3 of its own, so a running one could only be left from
// the first question. It would take the second question away while its right answer is being read.
void QuizTimersTest::nextStopsTheMoveOnOfARightAnswer()
{
    Window1& window = startWith(40);
    QTest::mouseClick(window.StartTest, Qt::LeftButton);
    answer(window, true);
    QTest::mouseClick(window.NextQuestion, Qt::LeftButton);
    answer(window, false);

    // The right answer of the second question stays up until the player moves on.
    QCOMPARE(window.Timer3->mode(), Timer::Off);
    QVERIFY(!TestSeams::fireTimer(*window.Timer3));
    QCOMPARE(window.QuestionNo->text(), u"2"_s);
    QVERIFY(window.Answer->isVisible() && window.Label->isVisible());
    QVERIFY(window.NextQuestion->isEnabled());
}
