// Playing tests through the main window's widgets, as a player would.
#include "tests/quiz/QuizPlay.h"

#include "framework/core/TestSeams.h"
#include "quiz/Window1.h"

#include <QTest>

QStringList choicesOf(const Window1& window)
{
    QStringList choices;
    for (int row = 0; row < window.ComboBox1->count(); ++row)
        choices.append(window.ComboBox1->itemData(row).toString());
    return choices;
}

// Reads CorrectAnswer from the quiz's state, so a question must have been put before this is
// called.
void pickChoice(Window1& window, bool right)
{
    const qsizetype row = choiceToPick(choicesOf(window), window.quiz().state().CorrectAnswer, right);
    // A failed check returns from this function only, so the caller runs on.
    QVERIFY2(row >= 0, "no such choice among the rows");
    window.ComboBox1->setCurrentIndex(int(row));
}

void answer(Window1& window, bool right)
{
    pickChoice(window, right);
    QVERIFY(window.Enter->isEnabled());
    QTest::mouseClick(window.Enter, Qt::LeftButton);
}

void moveOn(Window1& window)
{
    // The mode of Timer3 tells the two cases apart, so the caller need not say whether the answer
    // was right.
    if (window.Timer3->mode() == Timer::Single)
        QVERIFY(TestSeams::fireTimer(*window.Timer3));
    else
        QTest::mouseClick(window.NextQuestion, Qt::LeftButton);
}

void playQuestions(Window1& window, const std::function<void(int)>& answerQuestion)
{
    QTest::mouseClick(window.StartTest, Qt::LeftButton);
    for (int question = 1; question <= 20; ++question) {
        QCOMPARE(window.QuestionNo->text(), QString::number(question));
        answerQuestion(question);
        // A check that fails inside the step leaves only that step; without this test the loop
        // would go on.
        if (QTest::currentTestFailed())
            return;
        if (question < 20)
            moveOn(window);
    }
}

void playTest(Window1& window, int rightAnswers)
{
    // With rightAnswers 3, questions 1 to 3 are answered right and 4 to 20 wrong.
    playQuestions(window, [&](int question) { answer(window, question <= rightAnswers); });
}
