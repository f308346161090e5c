// The word list's windows: the Maintenance window, a sorted list on show, and the word-list file
// the program reads at start-up and writes at quit.
#include "import/AnkiPackagePlugin.h"
#include "tests/support/TestMain.h"
#include "tests/wordlist/MaintenanceAloneTest.h"
#include "tests/wordlist/MaintenanceEditingTest.h"
#include "tests/wordlist/MaintenanceLoadFileTest.h"
#include "tests/wordlist/MaintenanceSaveFileTest.h"
#include "tests/wordlist/SpanishSortedListTest.h"
#include "tests/wordlist/WordListFileTest.h"

int main(int argc, char* argv[])
{
    setAnkiPackagePluginFolder(QStringLiteral(LEXORINO_ANKI_PACKAGE_FOLDER));
    return runTests<SpanishSortedListTest, WordListFileTest, MaintenanceEditingTest, MaintenanceLoadFileTest,
                    MaintenanceSaveFileTest, MaintenanceAloneTest>(argc, argv);
}
