// The high-score tests without a window: the file, the ranking and the table.
#include "tests/scores/HighScoreTableTest.h"
#include "tests/scores/ScoreFileTest.h"
#include "tests/scores/ScoreTableTest.h"
#include "tests/support/TestClasses.h"

int main(int argc, char* argv[])
{
    return runAppLessTests<ScoreFileTest, ScoreTableTest, HighScoreTableTest>(argc, argv);
}
