// Files as raw bytes, as the tests, benchmarks and sample makers read back what was written.
#include "samples/FileBytes.h"

#include <QFile>

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
