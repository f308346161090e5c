// Anki's packages, .apkg and .colpkg: zip archives that hold Anki's own database.
#pragma once

#include "import/PeerRows.h"

class ImportSource;

// A zip archive that holds an Anki collection, whatever its name, or a zip named as Anki names
// its packages, so that the player learns why it cannot be read.
bool isAnkiPackage(ImportSource& source);
// The pairs of the package's notes. The collection the package's description names is copied
// out, decompressed, to a private temporary file whose name goes as soon as SQLite holds it open; a
// package from a newer Anki, or one that cannot be read, is refused with the reason.
PeerRows readAnkiPackage(ImportSource& source);
// The same, with the largest collection it decompresses.
PeerRows readAnkiPackage(ImportSource& source, qint64 collectionLimit);
