// A fresh preferences folder for runs of the program, with its three files as raw bytes.
#pragma once

#include <QByteArray>
#include <QMap>
#include <QStringList>
#include <QTemporaryDir>

namespace PlayerFile {
inline const QString Preferences = QStringLiteral("lexorino.plist");
inline const QString WordList = QStringLiteral("lexorinomaintenance3.txt");
inline const QString HighScores = QStringLiteral("lexorinohighscores.txt");
// In the order in which the folder lists them.
inline const QStringList All{Preferences, HighScores, WordList};
} // namespace PlayerFile

// The lock that the running copy holds in the folder; a killed copy leaves it behind.
inline const QString LockFile = QStringLiteral("lexorino.lock");

// File name to content; a name that is not there stands for a missing file.
using FileContents = QMap<QString, QByteArray>;

// What a first run leaves: sound on, the built-in word list, ten empty places.
FileContents firstRunFiles();

class PreferencesFolder final
{
public:
    QString path() const { return folder_.path(); }
    // False when the file could not be written whole.
    bool write(const QString& name, const QByteArray& bytes) const;
    bool writeAll(const FileContents& files) const;
    QByteArray read(const QString& name) const;
    bool contains(const QString& name) const;
    // Gives the folder and its files to the user nobody when run by root, for runs as that user.
    bool giveToUnprivilegedUser() const;
    // Every entry of the folder, sorted by name.
    QStringList entries() const;

private:
    QTemporaryDir folder_;
};
