// A device over bytes that hands them out a few at a time, and may fail part-way through as a
// disk with a bad sector does.
#pragma once

#include <QByteArray>
#include <QIODevice>

class PiecemealDevice final : public QIODevice
{
public:
    // A read gives at most piece bytes, and none past failAt: the read after that fails, unless
    // every byte has been given.
    PiecemealDevice(QByteArray bytes, qint64 piece, qint64 failAt);

    qint64 size() const override { return bytes_.size(); }
    // Whether a reader that reads every byte meets the failure.
    bool fails() const { return failAt_ < bytes_.size(); }

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray bytes_;
    qint64 piece_;
    qint64 failAt_;
};
