// Starting a test played through the main window: the pairs it needs, a full test, and the next one.
#include "tests/quiz/QuizStartTest.h"

#include "framework/core/TestSeams.h"
#include "framework/widgets/Dialogs.h"
#include "quiz/Window1.h"
#include "tests/quiz/QuizPlay.h"
#include "tests/support/OnEachShow.h"
#include "wordlist/Maintenance.h"

#include <QSet>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

const QString TooFewPairs = u"You must have at least 30 Spanish words to play this game.  I will open the Maintenance "
                            u"window so that you can add more Spanish words."_s;

} // namespace

// Thirty pairs are barely enough: by question 20, 19 words are used up, which leaves 11 for ten
// choices that may hold no earlier answer.
void QuizStartTest::thirtyPairsPlayAFullTest()
{
    Window1& window = startWith(30);
    QSet<QString> asked;
    playQuestions(window, [&](int question) {
        const QString spanish = window.ChosenWord->text();
        QVERIFY2(!asked.contains(spanish), qPrintable(spanish));
        const QStringList choices = choicesOf(window);
        QCOMPARE(choices.size(), 10);
        QCOMPARE(QSet<QString>(choices.begin(), choices.end()).size(), 10);
        QVERIFY(choices.contains(englishFor(spanish)));
        for (const QString& earlier : std::as_const(asked))
            QVERIFY(!choices.contains(englishFor(earlier)));
        // Added only after the loop above: with the current word already in the set, the loop
        // would refuse the very answer that the choices must contain.
        asked.insert(spanish);
        // Each question starts with no choice made.
        QCOMPARE(window.ComboBox1->currentIndex(), -1);
        QCOMPARE(window.ComboBox1->currentText(), QString());
        QVERIFY(!window.Enter->isEnabled());
        answer(window, question % 2 == 1);
    });
    // Ten right answers at 5 points less ten wrong ones at 1 point: 50 - 10 = 40.
    QCOMPARE(window.NPoints->text(), u"40"_s);
}

// The whole exchange runs inside the click on Start Test, so the message answers and the player
// are set up before it. After the first show there are still 29 pairs, so the message and the word
// list come a second time; the thirtieth pair then lets question 1 start.
void QuizStartTest::tooFewPairsOpenTheWordList()
{
    Window1& window = startWith(29);
    Maintenance& maintenance = Maintenance::instance();
    TestSeams::answerNextMessage(MsgBoxOK);
    TestSeams::answerNextMessage(MsgBoxOK);
    // The player first hides the word list unchanged, then adds the thirtieth pair.
    OnEachShow player(maintenance, [&](int show) {
        QVERIFY(maintenance.isVisible());
        QCOMPARE(QApplication::activeModalWidget(), &maintenance);
        QCOMPARE(maintenance.Top(), 70);
        // One message comes before each show, so the count of messages equals the number of the
        // show: 1, then 2.
        QCOMPARE(TestSeams::shownMessages().size(), show);
        if (show == 2) {
            maintenance.NewWord->setText(u"word 30"_s);
            maintenance.NewDescription->setText(u"palabra 30"_s);
            maintenance.AddRow->Push();
        }
        maintenance.CloseWindow->Push();
    });
    QTest::mouseClick(window.StartTest, Qt::LeftButton);

    QCOMPARE(TestSeams::shownMessages(), QStringList(2, TooFewPairs));
    QVERIFY(!maintenance.isVisible());
    QCOMPARE(window.QuestionNo->text(), u"1"_s);
    QVERIFY(!window.StartTest->isEnabled());
    QCOMPARE(app_->quiz().state().Z, 29);
}

// The quit comes from within the show of the word list, while the click is still being handled. A
// single message proves that the wait ended without asking again.
void QuizStartTest::quittingWhileWaitingForPairsQuits()
{
    Window1& window = startWith(29);
    Maintenance& maintenance = Maintenance::instance();
    TestSeams::answerNextMessage(MsgBoxOK);
    OnEachShow player(maintenance, [&](int) { app_->Quit(); });
    QTest::mouseClick(window.StartTest, Qt::LeftButton);

    QVERIFY(app_->isQuitting());
    QCOMPARE(TestSeams::shownMessages(), QStringList{TooFewPairs});
    // Looked up afresh, as the references taken before the click must not be used once the windows
    // are gone.
    QVERIFY(!Window::existingInstance<Window1>());
    QVERIFY(!Window::existingInstance<Maintenance>());
    QCOMPARE(fixture_.readPreferencesFile(WordListFile), numberedWordList(29));
}

void QuizStartTest::secondTestAfterAFinishedOne()
{
    Window1& window = startWith(40);
    // With no right answer there is no high-score entry, which would hide the label checked below.
    playTest(window, 0);
    QTest::mouseClick(window.StartTest, Qt::LeftButton);

    // Only the Quit button and a high-score entry hide "Test Over!".
    QVERIFY(window.TestOver->isVisible());
    QCOMPARE(window.NPoints->text(), u"0"_s);
    QCOMPARE(window.QuestionNo->text(), u"1"_s);
    QVERIFY(window.StaticText1->isVisible() && window.StaticText2->isVisible());
    answer(window, true);
    QCOMPARE(window.NPoints->text(), u"5"_s);
}
