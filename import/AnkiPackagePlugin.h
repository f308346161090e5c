// The library that reads Anki packages, loaded the first time the game needs it.
#pragma once

#include "import/AnkiPackageLibrary.h"

#include <QString>

struct AnkiPackagePlugin
{
    HoldsAnkiCollection holdsCollection = nullptr;
    ReadAnkiPackage readPackage = nullptr;
    // Why the library could not be loaded; empty when it was.
    QString failure;
};

// Loads the library once: from the folder set below, else beside the game, else from the game's
// private library folder where it is installed.
const AnkiPackagePlugin& ankiPackagePlugin();

// Where a test, benchmark or fuzz target finds the library, whose program is not beside it.
void setAnkiPackagePluginFolder(const QString& folder);
