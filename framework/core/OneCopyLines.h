// What a later start and the running copy say to each other over the local socket.
#pragma once

#include <QByteArray>

namespace OneCopyLines {
// A later start asks the running copy to come to the front,
inline const QByteArray FrontRequest = QByteArrayLiteral("front?\n");
// and the copy says it has.
inline const QByteArray FrontAnswer = QByteArrayLiteral("front\n");
} // namespace OneCopyLines
