// A device over another that hands out its bytes a few at a time, and may fail part-way through as
// a disk with a bad sector does.
#include "framework/core/PiecemealDevice.h"

#include <QBuffer>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

std::unique_ptr<QIODevice> openBuffer(const QByteArray& bytes)
{
    auto buffer = std::make_unique<QBuffer>();
    buffer->setData(bytes);
    buffer->open(QIODevice::ReadOnly);
    return buffer;
}

} // namespace

PiecemealDevice::PiecemealDevice(std::unique_ptr<QIODevice> device, qint64 piece, qint64 failAt)
    : device_(std::move(device)), piece_(piece), failAt_(failAt)
{
    open(ReadOnly | Unbuffered);
}

PiecemealDevice::PiecemealDevice(const QByteArray& bytes, qint64 piece, qint64 failAt)
    : PiecemealDevice(openBuffer(bytes), piece, failAt)
{}

qint64 PiecemealDevice::readData(char* data, qint64 maxSize)
{
    const qint64 at = pos();
    if (at >= failAt_ && at < size()) {
        setErrorString(u"Input/output error"_s);
        return -1;
    }
    // A reader may have moved, as a zip reader does.
    if (device_->pos() != at && !device_->seek(at)) {
        setErrorString(device_->errorString());
        return -1;
    }
    return device_->read(data, std::min({maxSize, piece_, std::max(failAt_ - at, qint64(0))}));
}
