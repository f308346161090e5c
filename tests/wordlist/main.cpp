// The word list's tests.
#include "tests/support/TestMain.h"
#include "tests/wordlist/DefaultWordListTest.h"

int main(int argc, char* argv[])
{
    return runTests<DefaultWordListTest>(argc, argv);
}
