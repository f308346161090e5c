// The built program run as a separate process: its command line, its files over whole runs, second starts, and kills
// during a quit.
#include "tests/e2e/CommandLineRunTest.h"
#include "tests/e2e/CrashSafetyTest.h"
#include "tests/e2e/PlayerFileFaultsTest.h"
#include "tests/e2e/PlayerFilesTest.h"
#include "tests/e2e/SecondStartTest.h"
#include "tests/support/TestMain.h"

int main(int argc, char* argv[])
{
    return runTests<CommandLineRunTest, PlayerFilesTest, PlayerFileFaultsTest, SecondStartTest, CrashSafetyTest>(argc,
                                                                                                                 argv);
}
