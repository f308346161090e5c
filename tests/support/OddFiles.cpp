// Files a player's disk may hold in place of an ordinary text file.
#include "tests/support/OddFiles.h"

#include "tests/support/FileBytes.h"

#include "framework/core/TestSeams.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <sys/stat.h>

using namespace Qt::StringLiterals;

// A failed check inside ends only this function; the calling test goes on unless it looks at the
// result itself.
void makeFile(FileKind kind, const QString& path, const QByteArray& content)
{
    switch (kind) {
    case FileKind::Ordinary:
        QVERIFY(writeFile(path, content));
        return;
    case FileKind::Folder:
        QVERIFY(QDir().mkdir(path));
        return;
    case FileKind::Fifo:
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        return;
    case FileKind::EndlessDevice:
        QVERIFY(QFile::link(u"/dev/zero"_s, path));
        return;
    case FileKind::FailingRead:
        QVERIFY(writeFile(path, content));
        // Integer division: 25 bytes of content fail after 2, and fewer than ten bytes fail at
        // once.
        TestSeams::failReadingAfter(path, content.size() / 10);
        return;
    }
}

FileKind kindOf(const QString& path)
{
    struct stat status = {};
    // A path where nothing stands, or that cannot be looked at, counts as ordinary.
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0)
        return FileKind::Ordinary;
    if (S_ISDIR(status.st_mode))
        return FileKind::Folder;
    if (S_ISFIFO(status.st_mode))
        return FileKind::Fifo;
    // FailingRead never comes back from here, because on disk such a file is an ordinary one.
    return S_ISLNK(status.st_mode) ? FileKind::EndlessDevice : FileKind::Ordinary;
}
