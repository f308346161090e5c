// The record of finished tests without a window: its file.
#include "tests/progress/HistoryFileTest.h"
#include "tests/support/TestClasses.h"

int main(int argc, char* argv[])
{
    return runAppLessTests<HistoryFileTest>(argc, argv);
}
