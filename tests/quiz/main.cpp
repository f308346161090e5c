// The main window's tests: its table, keyboard play, and whole tests played through it.
#include "tests/quiz/MainWindowTest.h"
#include "tests/quiz/QuizEngineTest.h"
#include "tests/support/TestMain.h"

int main(int argc, char* argv[])
{
    return runTests<MainWindowTest, QuizEngineTest>(argc, argv);
}
