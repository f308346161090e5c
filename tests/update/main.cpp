// The update check's windows, the About box and the Self Test window.
#include "tests/support/TestMain.h"
#include "tests/update/MessageTextTest.h"
#include "tests/update/UpdateWindowTest.h"
#include "tests/update/VersionWindowsTest.h"

int main(int argc, char* argv[])
{
    // MessageTextTest comes first: it shows the real dialog, before any fixture switches the seams on.
    return runTests<MessageTextTest, UpdateWindowTest, VersionWindowsTest>(argc, argv);
}
