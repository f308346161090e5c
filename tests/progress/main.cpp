// The record of finished tests as the game keeps it: its recording, Repeat Mistakes and the Progress window.
#include "tests/progress/ProgressWindowTest.h"
#include "tests/progress/RepeatMistakesTest.h"
#include "tests/progress/TestRecordingTest.h"
#include "tests/support/TestMain.h"

int main(int argc, char* argv[])
{
    return runTests<TestRecordingTest, RepeatMistakesTest, ProgressWindowTest>(argc, argv);
}
