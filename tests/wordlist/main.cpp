// The word list's tests.
#include "tests/support/TestMain.h"
#include "tests/wordlist/DefaultWordListTest.h"
#include "tests/wordlist/MaintenanceTest.h"
#include "tests/wordlist/PeerFilesTest.h"
#include "tests/wordlist/WordListFileTest.h"
#include "tests/wordlist/WordListTest.h"

int main(int argc, char* argv[])
{
    return runTests<DefaultWordListTest, WordListTest, WordListFileTest, PeerFilesTest, MaintenanceTest>(argc, argv);
}
