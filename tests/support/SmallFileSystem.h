// A small file system mounted over a folder, to fill up as a full disk would be, or to make
// read-only for every user, root too.
#pragma once

#include <QString>

class SmallFileSystem final
{
public:
    // Mounts a file system of that many bytes over the folder; needs the right to mount.
    SmallFileSystem(QString folder, qint64 bytes);
    ~SmallFileSystem();
    SmallFileSystem(const SmallFileSystem&) = delete;
    SmallFileSystem& operator=(const SmallFileSystem&) = delete;

    // Empty when mounted, else why not.
    QString failure() const { return failure_; }
    // Writes a file of filler until no byte more fits.
    bool fill(const QString& name) const;
    // Mounts it again read-only, with what it holds.
    bool makeReadOnly() const;

private:
    QString folder_;
    QString failure_;
};
