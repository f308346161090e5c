// Files as raw bytes, as tests put them in the program's way and read back what it wrote.
#pragma once

#include "samples/FileBytes.h"

#include <QByteArray>
#include <QString>

// The built-in word list as the program's resource holds it, and as a first start saves it.
QByteArray builtInWordListBytes();
