// The framework's tests that need no window: text, files and what comes over sockets.
#include "tests/framework/ExpectedLineTest.h"
#include "tests/framework/FilesTest.h"
#include "tests/framework/HttpReplyTest.h"
#include "tests/framework/TextTest.h"
#include "tests/support/TestClasses.h"

int main(int argc, char* argv[])
{
    return runAppLessTests<TextTest, FilesTest, ExpectedLineTest, HttpReplyTest>(argc, argv);
}
