// What the tests played through the main window share: the seeded draw, the program started
// with numbered pairs, and wrong answers up to a question.
#include "tests/quiz/PlayedQuizTest.h"

#include "app/Startup.h"
#include "framework/core/TestSeams.h"
#include "quiz/Window1.h"
#include "tests/quiz/QuizPlay.h"

#include <QTest>

// Answers with wrong choices and "Next" up to the given question.
void answerWrongUntil(Window1& window, int question)
{
    while (window.QuestionNo->text().toInt() < question && !QTest::currentTestFailed()) {
        answer(window, false);
        moveOn(window);
    }
}

void PlayedQuizTest::init()
{
    fixture_.init();
    TestSeams::seedRandom(2026);
}

void PlayedQuizTest::cleanup()
{
    app_.reset();
    fixture_.cleanup();
}

Window1& PlayedQuizTest::startWith(int pairs)
{
    fixture_.writePreferencesFile(WordListFile, numberedWordList(pairs));
    app_ = startLexorino();
    return Window1::instance();
}
