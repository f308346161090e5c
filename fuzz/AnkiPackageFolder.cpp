// The fuzz targets that meet Anki packages load the game's reader of them from the build.
#include "import/AnkiPackagePlugin.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    setAnkiPackagePluginFolder(QStringLiteral(LEXORINO_ANKI_PACKAGE_FOLDER));
    return 0;
}
