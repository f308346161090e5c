// The command line's tests, without an application object: the answers it gives before the game
// starts make their own.
#include "tests/app/CommandLineTest.h"
#include "tests/support/TestClasses.h"

int main(int argc, char* argv[])
{
    return runAppLessTests<CommandLineTest>(argc, argv);
}
