// Files a player's disk may hold in place of an ordinary text file.
#pragma once

#include <QByteArray>
#include <QString>

enum class FileKind {
    Ordinary,
    Folder,
    Fifo,
    // A link to /dev/zero, which gives bytes without end.
    EndlessDevice,
    // An ordinary file whose reading fails after a tenth of its content, as on a failing disk.
    FailingRead,
};

// Puts a file of the kind at path; content is what an ordinary or failing file holds.
void makeFile(FileKind kind, const QString& path, const QByteArray& content = {});

// The kind of what is at path, links not followed: a link counts as the endless device.
FileKind kindOf(const QString& path);
