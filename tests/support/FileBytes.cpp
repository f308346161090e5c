// Files as raw bytes, as tests put them in the program's way and read back what it wrote.
#include "tests/support/FileBytes.h"


QByteArray builtInWordListBytes()
{
    return readFile(QStringLiteral(":/default_wordlist.tsv"));
}
