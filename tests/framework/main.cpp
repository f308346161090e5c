// The framework's tests of windows, controls, menus, the desktop's services and speech.
#include "tests/framework/ControlsTest.h"
#include "tests/framework/ListboxTest.h"
#include "tests/framework/MenuTest.h"
#include "tests/framework/ServicesTest.h"
#include "tests/framework/SpeechTest.h"
#include "tests/framework/WindowTest.h"
#include "tests/support/TestMain.h"

int main(int argc, char* argv[])
{
    return runTests<ControlsTest, WindowTest, MenuTest, ListboxTest, ServicesTest, SpeechTest>(argc, argv);
}
