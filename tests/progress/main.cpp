// The record of finished tests: its file, its recording, Repeat Mistakes and the Progress window.
#include "tests/progress/HistoryFileTest.h"
#include "tests/progress/ProgressWindowTest.h"
#include "tests/progress/RepeatMistakesTest.h"
#include "tests/progress/TestRecordingTest.h"
#include "tests/support/TestMain.h"

int main(int argc, char* argv[])
{
    return runTests<HistoryFileTest, TestRecordingTest, RepeatMistakesTest, ProgressWindowTest>(argc, argv);
}
