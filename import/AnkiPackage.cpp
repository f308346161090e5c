// Anki's packages, .apkg and .colpkg: zip archives that hold Anki's own database.
#include "import/AnkiPackage.h"

#include "framework/Text.h"
#include "import/ImportSource.h"

using namespace Qt::StringLiterals;

bool isAnkiPackage(ImportSource& source)
{
    if (!source.head().startsWith("PK\x03\x04"))
        return false;
    const bool named = hasFileType(source.fileName(), u".apkg") || hasFileType(source.fileName(), u".colpkg");
    return named || source.head().contains("collection.anki2");
}

PeerRows readAnkiPackage(ImportSource&)
{
    PeerRows rows;
    rows.failure = u"it is an Anki package, which holds Anki's own database: in Anki (2.1.55 or later), choose File > "
                   u"Export, then \"Notes in Plain Text\", and load the file that makes"_s;
    return rows;
}
