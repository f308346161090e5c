// Files: the preferences folder, folder items and the text streams that read and write them.
#pragma once

#include <QSaveFile>
#include <QString>
#include <QStringDecoder>
#include <QStringEncoder>

#include <functional>
#include <memory>
#include <optional>

class QIODevice;
class TextInputStream;
class TextOutputStream;

// Why a file could not be read or written: what was met, for the program to act on, and the
// reason, for the player to be told.
struct FileFailure
{
    enum class Kind {
        // Nothing is at the path: no file, or no folder on the way to it.
        NoFile,
        // A folder is in the file's place.
        Folder,
        // A pipe, a device or another item that is no ordinary file is in its place.
        NotOrdinary,
        // The file is there but could not be opened, as when the player may not read it.
        Unopenable,
        // Reading failed part-way.
        ReadFailed,
        // The new content could not be started beside the file, as in a folder that cannot be written.
        Uncreatable,
        // Not all of the new content reached the disk: a write or the sync after it failed, as on
        // a full disk.
        WriteFailed,
        // The new content was all written but could not take the old file's place.
        NotReplaced,
    };

    Kind kind;
    QString reason;
};

// A text file as read: its whole text as a stream, or why it could not be read whole.
struct TextFileRead
{
    std::unique_ptr<TextInputStream> stream;
    // Set exactly when there is no stream.
    std::optional<FileFailure> failure;
};

// A file opened to be read a block at a time, or why it could not be opened.
struct ByteFileRead
{
    std::unique_ptr<QIODevice> device;
    // Set exactly when there is no device.
    std::optional<FileFailure> failure;
};

// How the bytes of a text file are read.
enum class TextEncoding {
    UTF8,
    // UTF-16 when the file starts with its byte-order mark; UTF-8 when the bytes are valid
    // UTF-8, start with its mark or are only cut short in their last character; else
    // Windows-1252, in which older spreadsheet programs and editors save text.
    Guess,
};

class FolderItem final
{
public:
    explicit FolderItem(QString path);

    FolderItem Child(const QString& name) const;
    bool Exists() const;
    QString path() const { return path_; }

    // Reads the whole file. Only an ordinary file is read: a folder, a pipe or a device in its
    // place cannot be, and neither can a file whose reading fails part-way.
    [[nodiscard]] TextFileRead OpenAsTextFile(TextEncoding encoding = TextEncoding::UTF8) const;
    // Opens the file for its bytes, with the same refusals: for a reader that takes it a block at a
    // time instead of holding it whole.
    [[nodiscard]] ByteFileRead OpenAsByteFile() const;
    // Starts a new content for the file; the old file stays until the stream's Close succeeds.
    std::unique_ptr<TextOutputStream> CreateTextFile() const;
    // Replaces the file with what content writes to its stream; the failure when it could not be
    // written, and the old file stays.
    [[nodiscard]] std::optional<FileFailure> WriteTextFile(const std::function<void(TextOutputStream&)>& content) const;

private:
    QString path_;
};

namespace SpecialFolder {
// The user's preferences folder, made if it does not exist yet.
FolderItem Preferences();
// The folder of the files compiled into the program.
FolderItem Resources();
} // namespace SpecialFolder

// The top folder of a volume; 0 is the start-up volume, the only one the program asks for.
FolderItem Volume(int index);

// The rest of the device's bytes after those already read; nullopt when a read fails on the way.
std::optional<QByteArray> readRemainingBytes(QIODevice& device, QByteArray alreadyRead = {});
// The device's next bytes, as many as it has up to most of them; nullopt when a read fails.
std::optional<QByteArray> readFirstBytes(QIODevice& device, qsizetype most);

// Removes what saves of the file that were cut short left beside it: the temporary files of
// the new content that never replaced the old.
void removeUnfinishedSaves(const FolderItem& file);

// Reads text line by line. Lines may end in LF, CR LF or CR; byte-order marks at the start are dropped.
class TextInputStream final
{
public:
    explicit TextInputStream(QByteArray bytes, TextEncoding encoding = TextEncoding::UTF8);

    // The next line without its line end; "" once the end is reached.
    QString ReadLine();
    // The same, as a view valid until the next line is read.
    QStringView nextLine();
    // Whether every line has been read.
    bool atEnd() const { return position_ == utf8_.size(); }
    // Gives the line last read again at the next call.
    void unreadLine() { position_ = lineStart_; }
    // Starts again at the first line.
    void rewind() { position_ = textStart_; }
    // The whole text, as valid UTF-8 without byte-order marks at its start.
    QByteArrayView utf8() const { return QByteArrayView(utf8_).sliced(textStart_); }
    // Whether a NUL is among the whole text's first characters (UTF-16 units), read or not.
    bool holdsNulWithin(qsizetype characters) const;

private:
    // The text as UTF-8, decoded a line at a time: a large file is held once, in its own bytes.
    QByteArray utf8_;
    // Where the text starts after its byte-order marks, where the next line starts, and where the
    // last line read started.
    qsizetype textStart_ = 0;
    qsizetype position_ = 0;
    qsizetype lineStart_ = 0;
    QStringDecoder decoder_{QStringDecoder::Utf8,
                            QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom};
    QString line_;
};

// Writes lines ending in LF. The file is replaced atomically when Close succeeds, and only once
// every byte is on the disk; a stream destroyed without Close leaves the old file untouched. Like
// reading, writing refuses a folder, a pipe or a device in the file's place.
class TextOutputStream final
{
public:
    explicit TextOutputStream(const QString& path);

    void Write(QStringView text);
    void WriteLine(QStringView line);
    void WriteLine(const QString& line) { WriteLine(QStringView(line)); }
    // Commits the new content; the failure when the file could not be written.
    [[nodiscard]] std::optional<FileFailure> Close();

private:
    void flush();
    bool reachedTheDisk();
    void fail(FileFailure::Kind kind);

    QSaveFile file_;
    // The first failure met; nothing more is written after it.
    std::optional<FileFailure> failure_;
    QStringEncoder encoder_{QStringEncoder::Utf8};
    QByteArray buffer_;
    qsizetype used_ = 0;
};
