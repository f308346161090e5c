// The high-score windows: the Scores window and the new-entry window.
#include "tests/scores/CongratulationsTest.h"
#include "tests/scores/GameScoresTest.h"
#include "tests/support/TestMain.h"

int main(int argc, char* argv[])
{
    return runTests<GameScoresTest, CongratulationsTest>(argc, argv);
}
