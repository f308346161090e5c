// Files as raw bytes, as tests put them in the program's way and read back what it wrote.
#pragma once

#include "samples/FileBytes.h"

#include <QByteArray>
#include <QString>

// Writes the bytes as the whole file; the test fails when that cannot be done.
void writeFile(const QString& path, const QByteArray& bytes);
// The built-in word list as the program's resource holds it, and as a first start saves it.
QByteArray builtInWordListBytes();
