// Large word lists made on the fly.
#include "tests/e2e/GeneratedRows.h"

// Builds word list rows in one buffer reserved at its exact size: 4 + 6 + 14 + 6 + 9 = 39 bytes
// before lineEnd, while row numbers fit six digits.
QByteArray generatedRows(int count, const QByteArray& lineEnd)
{
    QByteArray rows;
    rows.reserve(qsizetype(count) * (39 + lineEnd.size()));
    for (int row = 0; row < count; ++row) {
        const QByteArray number = QByteArray::number(row).rightJustified(6, '0');
        rows.append("row ").append(number).append(" ñandú\tfila ").append(number).append(" canción").append(lineEnd);
    }
    return rows;
}
