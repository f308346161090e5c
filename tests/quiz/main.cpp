// The quiz tests: the main window, whole tests through it, and the randomness of the draw.
#include "tests/quiz/DrawStatisticsTest.h"
#include "tests/quiz/MainWindowTest.h"
#include "tests/quiz/QuizEngineTest.h"
#include "tests/support/TestMain.h"

int main(int argc, char* argv[])
{
    return runTests<MainWindowTest, QuizEngineTest, DrawStatisticsTest>(argc, argv);
}
