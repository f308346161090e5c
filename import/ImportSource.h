// A file as Load File's readers see it: its first bytes, which tell the forms apart, the device
// its other bytes come from, its name, and its whole text once a reader asks for it.
#pragma once

#include "framework/core/Files.h"

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <memory>

class QIODevice;

class ImportSource final
{
public:
    // The first bytes, enough to tell the forms apart; programs and pictures hold NUL characters
    // within them, text does not.
    static constexpr qsizetype HeadSize = 64 * 1024;

    // Reads the head at once; failure() says why when it cannot be read.
    ImportSource(QIODevice& device, QStringView fileName);

    QByteArrayView head() const { return head_; }
    // The device after the head: a reader that streams goes on from there.
    QIODevice& device() const { return device_; }
    QStringView fileName() const { return fileName_; }

    // The whole file as text, UTF-16, UTF-8 or Windows-1252 as its bytes say, read on the first
    // call; nullptr when it cannot be read or holds NUL characters, and failure() says why.
    TextInputStream* text();
    // Why the file cannot be read; empty while it can.
    const QString& failure() const { return failure_; }

private:
    QIODevice& device_;
    QStringView fileName_;
    QByteArray head_;
    std::unique_ptr<TextInputStream> text_;
    QString failure_;
};
