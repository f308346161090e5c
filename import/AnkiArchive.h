// The zip archive of an Anki package, read through libzip from the device Load File opened, and
// an entry copied out of it within a bound, decompressed with zstd where Anki compressed it.
#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class QIODevice;
struct zip;

class AnkiArchive final
{
public:
    // Reads the archive's directory at the device's end; failure() says why it cannot be read.
    explicit AnkiArchive(QIODevice& device);
    ~AnkiArchive();
    AnkiArchive(const AnkiArchive&) = delete;
    AnkiArchive& operator=(const AnkiArchive&) = delete;

    const QString& failure() const { return failure_; }
    bool holds(const QString& name) const;
    // The names of the entries, in the archive's order.
    QStringList names() const;

    enum class Compression { None, Zstd };
    // Copies the entry's bytes to the device, decompressed; stops with a failure once more than
    // limit bytes would come out, whatever size the archive or a zstd frame declares, or once the
    // bytes do not start with head. An empty failure when the whole entry was copied.
    QString copy(const QString& name, Compression compression, QIODevice& to, qint64 limit, QByteArrayView head = {});

private:
    struct Source;
    std::unique_ptr<Source> source_;
    zip* archive_ = nullptr;
    QString failure_;
};
