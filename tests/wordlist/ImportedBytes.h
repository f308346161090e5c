// Load File's reading of bytes held in memory, and its cells as rows.
#pragma once

#include "import/ImportFile.h"
#include "tests/support/Rows.h"

#include <QByteArray>

// Reads the bytes as Load File reads a file of that name.
ImportedRows importBytes(const QByteArray& bytes, const QString& fileName);
// Cells two to a row.
Rows rowsOfCells(const std::vector<QString>& cells);
