// The rules of a test, run without an application object: scoring, judging, the rule of the
// choices and the randomness of the draw.
#include "tests/quiz/ChoiceRuleTest.h"
#include "tests/quiz/DrawStatisticsTest.h"
#include "tests/quiz/QuizRulesTest.h"
#include "tests/quiz/RightAnswersTest.h"
#include "tests/support/TestClasses.h"

int main(int argc, char* argv[])
{
    return runAppLessTests<QuizRulesTest, ChoiceRuleTest, RightAnswersTest, DrawStatisticsTest>(argc, argv);
}
