// Large word lists made on the fly.
#pragma once

#include <QByteArray>

// count distinct row lines of accented text, each ending in lineEnd; 40 bytes a row with LF.
QByteArray generatedRows(int count, const QByteArray& lineEnd);
