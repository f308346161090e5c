// Files as raw bytes, as the tests, benchmarks and sample makers read back what was written.
#pragma once

#include <QByteArray>
#include <QString>

// The whole file; empty when it cannot be read.
QByteArray readFile(const QString& path);
