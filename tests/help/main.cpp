// The Help subsystem's tests: the window and its text, the printing service and "Print Help".
#include "tests/help/HelpPrintingTest.h"
#include "tests/help/HelpWindowTest.h"
#include "tests/help/PrintingTest.h"
#include "tests/support/TestMain.h"

int main(int argc, char* argv[])
{
    return runTests<HelpWindowTest, PrintingTest, HelpPrintingTest>(argc, argv);
}
