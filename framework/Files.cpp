// Files: the preferences folder, folder items and the text streams that read and write them.
#include "framework/Files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

FolderItem::FolderItem(QString path) : path_(std::move(path)) {}

FolderItem FolderItem::Child(const QString& name) const
{
    return FolderItem(QDir(path_).filePath(name));
}

bool FolderItem::Exists() const
{
    return QFileInfo::exists(path_);
}

std::unique_ptr<TextInputStream> FolderItem::OpenAsTextFile() const
{
    QFile file(path_);
    if (!file.open(QIODevice::ReadOnly))
        return nullptr;
    return std::make_unique<TextInputStream>(file.readAll());
}

std::unique_ptr<TextOutputStream> FolderItem::CreateTextFile() const
{
    return std::make_unique<TextOutputStream>(path_);
}

namespace SpecialFolder {

FolderItem Preferences()
{
    const QString path = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    QDir().mkpath(path);
    return FolderItem(path);
}

FolderItem Resources()
{
    return FolderItem(QStringLiteral(":/"));
}

} // namespace SpecialFolder

TextInputStream::TextInputStream(const QByteArray& bytes) : text_(QString::fromUtf8(bytes))
{
    if (text_.startsWith(QChar::ByteOrderMark))
        position_ = 1;
}

QString TextInputStream::ReadLine()
{
    const qsizetype size = text_.size();
    qsizetype end = position_;
    while (end < size && text_[end] != u'\n' && text_[end] != u'\r')
        ++end;
    QString line = text_.mid(position_, end - position_);
    if (end < size && text_[end] == u'\r' && end + 1 < size && text_[end + 1] == u'\n')
        ++end;
    position_ = std::min(end + 1, size);
    return line;
}

TextOutputStream::TextOutputStream(const QString& path) : file_(path)
{
    opened_ = file_.open(QIODevice::WriteOnly);
}

void TextOutputStream::WriteLine(const QString& line)
{
    if (!opened_)
        return;
    file_.write(line.toUtf8());
    file_.write("\n", 1);
}

std::optional<QString> TextOutputStream::Close()
{
    if (opened_ && file_.commit())
        return std::nullopt;
    return file_.errorString();
}
