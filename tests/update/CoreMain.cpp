// The update check without a window: the update description and the HTTP client.
#include "tests/support/TestClasses.h"
#include "tests/update/HttpSocketTest.h"
#include "tests/update/UpdateTextTest.h"

int main(int argc, char* argv[])
{
    return runWindowlessTests<UpdateTextTest, HttpSocketTest>(argc, argv);
}
