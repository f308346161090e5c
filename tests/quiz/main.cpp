// The main window's tests: its table, keyboard play, and whole tests played through it.
#include "tests/quiz/MainWindowTest.h"
#include "tests/quiz/QuizAnswerBoxTest.h"
#include "tests/quiz/QuizScoringTest.h"
#include "tests/quiz/QuizStartTest.h"
#include "tests/quiz/QuizTimersTest.h"
#include "tests/support/TestMain.h"

int main(int argc, char* argv[])
{
    return runTests<MainWindowTest, QuizScoringTest, QuizStartTest, QuizAnswerBoxTest, QuizTimersTest>(argc, argv);
}
