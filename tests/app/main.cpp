// The application shell's tests: start-up, menus, the preferences file and speaking Spanish.
#include "tests/app/MenuBarsTest.h"
#include "tests/app/PreferencesTest.h"
#include "tests/app/SpeakSpanishTest.h"
#include "tests/app/StartupTest.h"
#include "tests/support/TestMain.h"

int main(int argc, char* argv[])
{
    return runTests<StartupTest, MenuBarsTest, PreferencesTest, SpeakSpanishTest>(argc, argv);
}
