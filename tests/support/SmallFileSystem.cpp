// A small file system mounted over a folder, to fill up as a full disk would be, or to make
// read-only for every user, root too.
#include "tests/support/SmallFileSystem.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <sys/mount.h>

using namespace Qt::StringLiterals;

SmallFileSystem::SmallFileSystem(QString folder, qint64 bytes) : folder_(std::move(folder))
{
    const QByteArray options = "size=" + QByteArray::number(bytes) + ",mode=0777";
    if (::mount("tmpfs", QFile::encodeName(folder_).constData(), "tmpfs", 0, options.constData()) != 0)
        failure_ = QString::fromLocal8Bit(std::strerror(errno));
}

SmallFileSystem::~SmallFileSystem()
{
    if (failure_.isEmpty())
        ::umount2(QFile::encodeName(folder_).constData(), MNT_DETACH);
}

bool SmallFileSystem::fill(const QString& name) const
{
    QFile filler(QDir(folder_).filePath(name));
    if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    const QByteArray block(4096, 'x');
    while (filler.write(block) == block.size()) {
    }
    // Whatever partial page is left must go too: a write of one byte more must fail.
    while (filler.write("x", 1) == 1) {
    }
    return true;
}

bool SmallFileSystem::makeReadOnly() const
{
    return ::mount(nullptr, QFile::encodeName(folder_).constData(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0;
}
