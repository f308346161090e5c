// Files: the preferences folder, folder items and the text streams that read and write them.
#include "framework/core/Files.h"

#include "framework/core/PiecemealDevice.h"
#include "framework/core/TestSeams.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStringDecoder>

#include <cerrno>
#include <cstring>
#include <limits>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// What Windows-1252 puts at 0x80 to 0x9F, where Latin-1 has control characters; 0 where it has none.
constexpr char16_t windows1252High[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                          0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                          0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                          0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

QString decodeWindows1252(const QByteArray& bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    char16_t* out = reinterpret_cast<char16_t*>(text.data());
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        const char16_t high = byte >= 0x80 && byte < 0xA0 ? windows1252High[byte - 0x80] : 0;
        *out++ = high != 0 ? high : char16_t(byte);
    }
    return text;
}

// Qt's UTF-16 decoder lets a surrogate without its partner through; such a cell would change
// into a replacement character only when the list is next saved as UTF-8.
QString replaceUnpairedSurrogates(QString text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
        else if (text[i].isSurrogate())
            text[i] = QChar::ReplacementCharacter;
    }
    return text;
}

// The length of the bytes without a character cut short at their end.
qsizetype withoutCutCharacter(const QByteArray& bytes)
{
    qsizetype start = bytes.size();
    while (start > 0 && bytes.size() - start < 4 && (static_cast<unsigned char>(bytes[start - 1]) & 0xC0) == 0x80)
        --start;
    if (start == 0)
        return bytes.size();
    const auto lead = static_cast<unsigned char>(bytes[start - 1]);
    const qsizetype length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    return bytes.size() - (start - 1) < length ? start - 1 : bytes.size();
}

// The decoded text, as valid UTF-8. Bytes that are valid UTF-8 already stay as they are, but for
// the first byte-order mark, which decoding drops; others are decoded and encoded again, which
// loses nothing, since the decoded text holds no half of a surrogate pair.
QByteArray validUtf8(QByteArray bytes, TextEncoding encoding)
{
    if (bytes.isValidUtf8()) {
        if (bytes.startsWith("\xEF\xBB\xBF"))
            bytes.remove(0, 3);
        return bytes;
    }
    if (encoding == TextEncoding::UTF8)
        return QString::fromUtf8(bytes).toUtf8();
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF"))
        return replaceUnpairedSurrogates(QStringDecoder(QStringDecoder::Utf16)(bytes)).toUtf8();
    // A file marked as UTF-8, or a UTF-8 file cut short, is still UTF-8: read as Windows-1252,
    // all its accents would change.
    if (bytes.startsWith("\xEF\xBB\xBF") || QByteArrayView(bytes).first(withoutCutCharacter(bytes)).isValidUtf8())
        return QString::fromUtf8(bytes).toUtf8();
    return decodeWindows1252(bytes).toUtf8();
}

// How many UTF-16 units valid UTF-8 decodes to: one for each character, two for a character
// of four bytes.
qsizetype utf16Length(QByteArrayView utf8)
{
    qsizetype units = 0;
    for (const char c : utf8) {
        const auto byte = static_cast<unsigned char>(c);
        units += (byte & 0xC0) != 0x80 ? 1 : 0;
        units += byte >= 0xF0 ? 1 : 0;
    }
    return units;
}

// Why the item can be neither read nor written as a text file; empty when it can be tried. A
// pipe in a file's place would hold the program up, and a device could feed it without end.
QString whyNotAFile(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists() || info.isFile())
        return {};
    return info.isDir() ? u"it is a folder, not a file"_s : u"it is not an ordinary file"_s;
}

// Appends the device's bytes to those already read until it ends or limit bytes are there, with
// room for expected bytes at first; nullopt when a read fails on the way.
std::optional<QByteArray> readUntil(QIODevice& device, QByteArray bytes, qsizetype expected, qsizetype limit)
{
    qsizetype used = bytes.size();
    bytes.resize(std::min(std::max(expected, used + 1), limit));
    while (used < limit) {
        if (used == bytes.size())
            bytes.resize(std::min(bytes.size() * 2, limit));
        const qint64 got = device.read(bytes.data() + used, bytes.size() - used);
        if (got < 0)
            return std::nullopt;
        if (got == 0)
            break;
        used += qsizetype(got);
    }
    bytes.truncate(used);
    return bytes;
}

// One byte more than what the device says is left, so that a file of the expected size ends
// without a reallocation.
qsizetype expectedRemaining(const QIODevice& device)
{
    return qsizetype(std::max<qint64>(device.size() - device.pos(), 0)) + 1;
}

} // namespace

FolderItem::FolderItem(QString path) : path_(std::move(path)) {}

FolderItem FolderItem::Child(const QString& name) const
{
    return FolderItem(QDir(path_).filePath(name));
}

bool FolderItem::Exists() const
{
    return QFileInfo::exists(path_);
}

TextFileRead FolderItem::OpenAsTextFile(TextEncoding encoding) const
{
    ByteFileRead opened = OpenAsByteFile();
    if (!opened.device)
        return {nullptr, opened.failure};
    std::optional<QByteArray> bytes = readRemainingBytes(*opened.device);
    if (!bytes)
        return {nullptr, opened.device->errorString()};
    return {std::make_unique<TextInputStream>(std::move(*bytes), encoding), {}};
}

ByteFileRead FolderItem::OpenAsByteFile() const
{
    if (const QString reason = whyNotAFile(path_); !reason.isEmpty())
        return {nullptr, reason};
    auto file = std::make_unique<QFile>(path_);
    if (!file->open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return {nullptr, file->errorString()};
    if (const std::optional<qint64> limit = TestSeams::hooks::readFailsAfter(path_))
        return {std::make_unique<PiecemealDevice>(std::move(file), PiecemealDevice::Whole, *limit), {}};
    return {std::move(file), {}};
}

std::optional<QByteArray> readRemainingBytes(QIODevice& device, QByteArray alreadyRead)
{
    const qsizetype expected = alreadyRead.size() + expectedRemaining(device);
    return readUntil(device, std::move(alreadyRead), expected, std::numeric_limits<qsizetype>::max());
}

std::optional<QByteArray> readFirstBytes(QIODevice& device, qsizetype most)
{
    // A short file takes no more room than it needs.
    return readUntil(device, {}, std::min(most, expectedRemaining(device)), most);
}

std::unique_ptr<TextOutputStream> FolderItem::CreateTextFile() const
{
    return std::make_unique<TextOutputStream>(path_);
}

std::optional<QString> FolderItem::WriteTextFile(const std::function<void(TextOutputStream&)>& content) const
{
    const std::unique_ptr<TextOutputStream> stream = CreateTextFile();
    content(*stream);
    return stream->Close();
}

namespace SpecialFolder {

FolderItem Preferences()
{
    // A relative XDG_CONFIG_HOME is invalid: it would move the player's files with the folder the
    // game is started from. Like an empty one, it means ~/.config.
    const QString configured = qEnvironmentVariable("XDG_CONFIG_HOME");
    const QString path = QDir::isAbsolutePath(configured)
                             ? QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
                             : QDir::homePath() + QStringLiteral("/.config");
    QDir().mkpath(path);
    return FolderItem(path);
}

FolderItem Resources()
{
    return FolderItem(QStringLiteral(":/"));
}

} // namespace SpecialFolder

FolderItem Volume(int index)
{
    Q_ASSERT(index == 0);
    return FolderItem(QDir::rootPath());
}

void removeUnfinishedSaves(const FolderItem& file)
{
    const QFileInfo info(file.path());
    // The temporary file of a save is named after the file, with six letters or digits added.
    const QRegularExpression temporary(
        QRegularExpression::anchoredPattern(QRegularExpression::escape(info.fileName()) + u"\\.[A-Za-z0-9]{6}"_s));
    QDir folder = info.dir();
    for (const QString& name : folder.entryList({info.fileName() + u".*"_s}, QDir::Files | QDir::Hidden)) {
        if (temporary.match(name).hasMatch())
            folder.remove(name);
    }
}

TextInputStream::TextInputStream(QByteArray bytes, TextEncoding encoding) : utf8_(validUtf8(std::move(bytes), encoding))
{
    // Files joined or converted by other programs can start with several marks. Keeping one in
    // the text would put it first in the next save, where the next read would drop it.
    while (QByteArrayView(utf8_).sliced(position_).startsWith("\xEF\xBB\xBF"))
        position_ += 3;
    textStart_ = position_;
}

QString TextInputStream::ReadLine()
{
    return nextLine().toString();
}

QStringView TextInputStream::nextLine()
{
    const QByteArrayView text(utf8_);
    const qsizetype size = text.size();
    lineStart_ = position_;
    qsizetype end = position_;
    while (end < size && text[end] != '\n' && text[end] != '\r')
        ++end;
    const QByteArrayView bytes = text.sliced(position_, end - position_);
    if (end < size && text[end] == '\r' && end + 1 < size && text[end + 1] == '\n')
        ++end;
    position_ = std::min(end + 1, size);
    const qsizetype needed = decoder_.requiredSpace(bytes.size());
    if (line_.size() < needed)
        line_.resize(needed);
    const QChar* lineEnd = decoder_.appendToBuffer(line_.data(), bytes);
    return QStringView(line_.constData(), lineEnd);
}

bool TextInputStream::holdsNulWithin(qsizetype characters) const
{
    // In valid UTF-8 only a NUL character has a zero byte.
    const qsizetype nul = utf8_.indexOf('\0');
    return nul >= 0 && utf16Length(QByteArrayView(utf8_).first(nul)) < characters;
}

namespace {

// The encoded text is written to the file in blocks of this size.
constexpr qsizetype OutputBlock = 1 << 20;

} // namespace

TextOutputStream::TextOutputStream(const QString& path) : file_(path), buffer_(OutputBlock, Qt::Uninitialized)
{
    refusal_ = whyNotAFile(path);
    // Unbuffered: Qt's own buffer would write a small text only inside commit(), which then
    // replaces the old file even when that write failed.
    opened_ = refusal_.isEmpty() && file_.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

void TextOutputStream::Write(QStringView text)
{
    const qsizetype needed = encoder_.requiredSpace(text.size());
    if (used_ + needed > buffer_.size())
        flush();
    if (needed > buffer_.size())
        buffer_.resize(needed);
    used_ = encoder_.appendToBuffer(buffer_.data() + used_, text) - buffer_.data();
}

void TextOutputStream::WriteLine(QStringView line)
{
    Write(line);
    Write(u"\n");
}

void TextOutputStream::flush()
{
    // A write the disk took only part of is tried on, so that its failure gives the reason.
    for (qsizetype written = 0; opened_ && !writeFailed_ && written < used_;) {
        const qint64 taken = file_.write(buffer_.constData() + written, used_ - written);
        writeFailed_ = taken <= 0;
        written += qsizetype(std::max<qint64>(taken, 0));
    }
    used_ = 0;
}

std::optional<QString> TextOutputStream::Close()
{
    flush();
    if (!writeFailed_ && opened_ && reachedTheDisk() && file_.commit())
        return std::nullopt;
    const QString reason = !refusal_.isEmpty()                     ? refusal_
                           : file_.error() != QFileDevice::NoError ? file_.errorString()
                                                                   : syncFailure_;
    file_.cancelWriting();
    return reason.isEmpty() ? u"not all of the text could be written to the disk"_s : reason;
}

bool TextOutputStream::reachedTheDisk()
{
    // commit() ignores a failed sync; a network file system may tell of a full disk only there.
    if (::fsync(file_.handle()) == 0 || errno == EINVAL || errno == EROFS)
        return true;
    syncFailure_ = QString::fromLocal8Bit(std::strerror(errno));
    return false;
}
