// Files as raw bytes, as the tests, benchmarks and fuzz targets put them in the game's way and
// read back what was written.
#pragma once

#include <QByteArray>
#include <QString>

// Replaces the file at path with the bytes; false when that cannot be done.
[[nodiscard]] bool writeFile(const QString& path, const QByteArray& bytes);
// The whole file; empty when it cannot be read.
QByteArray readFile(const QString& path);
