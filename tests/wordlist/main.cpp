// The word list's tests.
#include "import/AnkiPackagePlugin.h"
#include "tests/support/TestMain.h"
#include "tests/wordlist/AnkiPackageTest.h"
#include "tests/wordlist/DefaultWordListTest.h"
#include "tests/wordlist/FormReadersTest.h"
#include "tests/wordlist/MaintenanceAloneTest.h"
#include "tests/wordlist/MaintenanceTest.h"
#include "tests/wordlist/PeerFilesTest.h"
#include "tests/wordlist/SpanishOrderTest.h"
#include "tests/wordlist/WordListFileTest.h"
#include "tests/wordlist/WordListTest.h"

// Sets the Anki package plugin's folder, a path fixed when the tests are built, before any test
// runs, then hands the nine test classes to the shared runner. The runner's result becomes the
// exit code.
int main(int argc, char* argv[])
{
    setAnkiPackagePluginFolder(QStringLiteral(LEXORINO_ANKI_PACKAGE_FOLDER));
    return runTests<DefaultWordListTest, SpanishOrderTest, WordListTest, WordListFileTest, PeerFilesTest,
                    FormReadersTest, AnkiPackageTest, MaintenanceTest, MaintenanceAloneTest>(argc, argv);
}
