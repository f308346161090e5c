// The quiz tests: the main window, whole tests through it, the rule of the choices and the
// randomness of the draw.
#include "tests/quiz/ChoiceRuleTest.h"
#include "tests/quiz/DrawStatisticsTest.h"
#include "tests/quiz/MainWindowTest.h"
#include "tests/quiz/QuizEngineTest.h"
#include "tests/quiz/RightAnswersTest.h"
#include "tests/support/TestMain.h"

int main(int argc, char* argv[])
{
    return runTests<MainWindowTest, QuizEngineTest, ChoiceRuleTest, RightAnswersTest, DrawStatisticsTest>(argc, argv);
}
