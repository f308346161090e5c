// A fresh preferences folder for runs of the program, with its three files as raw bytes.
#include "tests/e2e/PreferencesFolder.h"

#include "tests/support/FileBytes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <unistd.h>

// Prepares and inspects the folder that a run of the program works in, going around the program's
// own reading and saving. Tests write raw bytes first, may then hand the folder to another user,
// and after the run compare read() and entries() with what they expect.
FileContents firstRunFiles()
{
    return {{PlayerFile::Preferences, "True\n"},
            {PlayerFile::WordList, builtInWordListBytes()},
            {PlayerFile::HighScores, QByteArray(" \t0\n").repeated(10)}};
}

bool PreferencesFolder::write(const QString& name, const QByteArray& bytes) const
{
    QFile file(folder_.filePath(name));
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

bool PreferencesFolder::writeAll(const FileContents& files) const
{
    for (auto file = files.cbegin(); file != files.cend(); ++file) {
        if (!write(file.key(), file.value()))
            return false;
    }
    return true;
}

QByteArray PreferencesFolder::read(const QString& name) const
{
    return readFile(folder_.filePath(name));
}

bool PreferencesFolder::contains(const QString& name) const
{
    return QFileInfo::exists(folder_.filePath(name));
}

bool PreferencesFolder::giveToUnprivilegedUser() const
{
    // Only root may give files away; for other users nothing changes and that counts as success.
    if (::geteuid() != 0)
        return true;
    constexpr uid_t Nobody = 65534;
    bool given = ::chown(QFile::encodeName(path()).constData(), Nobody, Nobody) == 0;
    // Covers just the entries present now, so files must be written first. lchown changes a link
    // itself, not its target.
    for (const QString& name : entries())
        given = given && ::lchown(QFile::encodeName(folder_.filePath(name)).constData(), Nobody, Nobody) == 0;
    return given;
}

QStringList PreferencesFolder::entries() const
{
    // Hidden and System bring in dot files, pipes and devices, so unexpected leftovers show up
    // too.
    QStringList names =
        QDir(folder_.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    names.sort();
    return names;
}
