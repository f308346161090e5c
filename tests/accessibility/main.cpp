// The accessibility tests: every window as a screen reader and the keyboard reach it.
#include "tests/accessibility/AccessibilityTest.h"
#include "tests/support/TestMain.h"

int main(int argc, char* argv[])
{
    return runTests<AccessibilityTest>(argc, argv);
}
