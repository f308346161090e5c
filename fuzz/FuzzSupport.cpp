// What the fuzz targets share: the check that stops a run, the input as bytes, a scratch folder.
#include "fuzz/FuzzSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

using namespace Qt::StringLiterals;

void fuzzFailure(const char* condition, const char* file, int line)
{
    std::fprintf(stderr, "%s:%d: broken rule: %s\n", file, line, condition);
    std::abort();
}

QByteArray inputBytes(const uint8_t* data, size_t size)
{
    return QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
}

QString scratchFolder()
{
    static const QTemporaryDir folder(QDir::tempPath() + u"/lexorino-fuzz-XXXXXX"_s);
    FUZZ_REQUIRE(folder.isValid());
    return folder.path();
}

void writeFileBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    FUZZ_REQUIRE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    FUZZ_REQUIRE(file.write(bytes) == bytes.size());
}

QByteArray readFileBytes(const QString& path)
{
    QFile file(path);
    FUZZ_REQUIRE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

QByteArray withoutByteOrderMarks(const QByteArray& bytes)
{
    QByteArray text = bytes;
    while (text.startsWith("\xEF\xBB\xBF"))
        text = text.sliced(3);
    return text;
}

bool holdsTabOrLineEnd(QStringView text)
{
    return text.contains(u'\t') || text.contains(u'\r') || text.contains(u'\n');
}
