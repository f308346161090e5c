// The word list's tests without a window: its rows, its file, its order and the built-in list.
#include "tests/support/TestClasses.h"
#include "tests/wordlist/DefaultWordListTest.h"
#include "tests/wordlist/SpanishOrderTest.h"
#include "tests/wordlist/WordListTest.h"

int main(int argc, char* argv[])
{
    return runAppLessTests<DefaultWordListTest, SpanishOrderTest, WordListTest>(argc, argv);
}
