// The one-copy guard, with an event loop and no window.
#include "tests/framework/OneCopyTest.h"
#include "tests/support/TestClasses.h"

int main(int argc, char* argv[])
{
    return runWindowlessTests<OneCopyTest>(argc, argv);
}
