// A device over another that hands out its bytes a few at a time, and may fail part-way through as
// a disk with a bad sector does: what the test seams make of a file, and what the fuzz targets
// read from.
#pragma once

#include <QByteArray>
#include <QIODevice>

#include <limits>
#include <memory>

class PiecemealDevice final : public QIODevice
{
public:
    static constexpr qint64 Whole = std::numeric_limits<qint64>::max();

    // A read gives at most piece bytes of the open device, and none past failAt: the read after
    // that fails, unless every byte has been given.
    PiecemealDevice(std::unique_ptr<QIODevice> device, qint64 piece, qint64 failAt);
    // The same over bytes in memory.
    PiecemealDevice(const QByteArray& bytes, qint64 piece, qint64 failAt);

    qint64 size() const override { return device_->size(); }
    // Whether a reader that reads every byte meets the failure.
    bool fails() const { return failAt_ < size(); }

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    std::unique_ptr<QIODevice> device_;
    qint64 piece_;
    qint64 failAt_;
};
