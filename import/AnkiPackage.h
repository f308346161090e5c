// Anki's packages, .apkg and .colpkg: zip archives that hold Anki's own database.
#pragma once

#include "import/PeerRows.h"

class ImportSource;

// A zip archive with Anki's collection inside, or a zip named as Anki names its packages.
bool isAnkiPackage(ImportSource& source);
// Refused, with the way to export the notes from Anki as plain text instead.
PeerRows readAnkiPackage(ImportSource& source);
