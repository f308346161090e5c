// A device over bytes that hands them out a few at a time, and may fail part-way through as a
// disk with a bad sector does.
#include "fuzz/PiecemealDevice.h"

#include <algorithm>
#include <cstring>

using namespace Qt::StringLiterals;

PiecemealDevice::PiecemealDevice(QByteArray bytes, qint64 piece, qint64 failAt)
    : bytes_(std::move(bytes)), piece_(piece), failAt_(failAt)
{
    open(ReadOnly | Unbuffered);
}

qint64 PiecemealDevice::readData(char* data, qint64 maxSize)
{
    const qint64 at = pos();
    if (at >= failAt_ && at < bytes_.size()) {
        setErrorString(u"Input/output error"_s);
        return -1;
    }
    const qint64 given = std::min({maxSize, piece_, std::max(failAt_ - at, qint64(0)), bytes_.size() - at});
    std::memcpy(data, bytes_.constData() + at, size_t(given));
    return given;
}
