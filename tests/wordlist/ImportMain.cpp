// Load File's reading of files other programs write, and of Anki's packages, without a window.
#include "import/AnkiPackagePlugin.h"
#include "tests/support/TestClasses.h"
#include "tests/wordlist/AnkiPackageTest.h"
#include "tests/wordlist/FormReadersTest.h"
#include "tests/wordlist/KvtmlWriterTest.h"
#include "tests/wordlist/PeerFileRefusalsTest.h"
#include "tests/wordlist/PeerFilesTest.h"

int main(int argc, char* argv[])
{
    setAnkiPackagePluginFolder(QStringLiteral(LEXORINO_ANKI_PACKAGE_FOLDER));
    return runWindowlessTests<PeerFilesTest, PeerFileRefusalsTest, KvtmlWriterTest, FormReadersTest, AnkiPackageTest>(
        argc, argv);
}
