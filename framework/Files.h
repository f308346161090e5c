// Files: the preferences folder, folder items and the text streams that read and write them.
#pragma once

#include <QSaveFile>
#include <QString>

#include <memory>
#include <optional>

class TextInputStream;
class TextOutputStream;

class FolderItem final
{
public:
    explicit FolderItem(QString path);

    FolderItem Child(const QString& name) const;
    bool Exists() const;
    QString path() const { return path_; }

    // Opens for reading; nullptr when the file cannot be read.
    std::unique_ptr<TextInputStream> OpenAsTextFile() const;
    // Starts a new content for the file; the old file stays until the stream's Close succeeds.
    std::unique_ptr<TextOutputStream> CreateTextFile() const;

private:
    QString path_;
};

namespace SpecialFolder {
// The user's preferences folder, made if it does not exist yet.
FolderItem Preferences();
// The folder of the files compiled into the program.
FolderItem Resources();
} // namespace SpecialFolder

// Reads UTF-8 text line by line. Lines may end in LF, CR LF or CR; a leading byte-order mark is
// dropped.
class TextInputStream final
{
public:
    explicit TextInputStream(const QByteArray& bytes);

    // The next line without its line end; "" once the end is reached.
    QString ReadLine();

private:
    QString text_;
    qsizetype position_ = 0;
};

// Writes lines ending in LF. The file is replaced atomically when Close succeeds; a stream
// destroyed without Close leaves the old file untouched.
class TextOutputStream final
{
public:
    explicit TextOutputStream(const QString& path);

    void WriteLine(const QString& line);
    // Commits the new content; the reason when the file could not be written.
    [[nodiscard]] std::optional<QString> Close();

private:
    QSaveFile file_;
    bool opened_ = false;
};
