// The high-score tests: the file, the ranking, the Scores window and the new-entry window.
#include "tests/scores/CongratulationsTest.h"
#include "tests/scores/GameScoresTest.h"
#include "tests/scores/HighScoreTableTest.h"
#include "tests/scores/ScoreFileTest.h"
#include "tests/scores/ScoreTableTest.h"
#include "tests/support/TestMain.h"

int main(int argc, char* argv[])
{
    return runTests<ScoreFileTest, ScoreTableTest, HighScoreTableTest, GameScoresTest, CongratulationsTest>(argc, argv);
}
