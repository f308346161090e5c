// Load File's reading of bytes held in memory, and its cells as rows.
#include "tests/wordlist/ImportedBytes.h"

#include <QBuffer>

ImportedRows importBytes(const QByteArray& bytes, const QString& fileName)
{
    QByteArray data = bytes;
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    return readImportedRows(buffer, fileName);
}

Rows rowsOfCells(const std::vector<QString>& cells)
{
    Rows rows;
    for (std::size_t i = 0; i + 1 < cells.size(); i += 2)
        rows.append({cells[i], cells[i + 1]});
    return rows;
}
