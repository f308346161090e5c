// The framework's tests.
#include "tests/framework/ControlsTest.h"
#include "tests/framework/ExpectedLineTest.h"
#include "tests/framework/FilesTest.h"
#include "tests/framework/HttpReplyTest.h"
#include "tests/framework/ListboxTest.h"
#include "tests/framework/MenuTest.h"
#include "tests/framework/OneCopyTest.h"
#include "tests/framework/ServicesTest.h"
#include "tests/framework/SpeechTest.h"
#include "tests/framework/TextTest.h"
#include "tests/framework/WindowTest.h"
#include "tests/support/TestMain.h"

// Passes the test classes to runTests as template arguments and returns its result as the exit
// code. A new test class must have its header included above and its name added here to be run.
int main(int argc, char* argv[])
{
    return runTests<TextTest, ControlsTest, FilesTest, WindowTest, MenuTest, ListboxTest, ServicesTest, OneCopyTest,
                    ExpectedLineTest, HttpReplyTest, SpeechTest>(argc, argv);
}
