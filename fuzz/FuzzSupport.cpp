// What the fuzz targets share: the check that stops a run, the input as bytes or cut into pieces.
#include "fuzz/FuzzSupport.h"

#include <QDir>
#include <QTemporaryDir>

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

using namespace Qt::StringLiterals;

namespace {

// Enough to cut a head and a content apart, and the pieces of each.
constexpr int MostCuts = 8;

} // namespace

void fuzzFailure(const char* condition, const char* file, int line)
{
    std::fprintf(stderr, "%s:%d: broken rule: %s\n", file, line, condition);
    std::abort();
}

QByteArray inputBytes(const uint8_t* data, size_t size)
{
    return QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
}

CutInput::CutInput(const uint8_t* data, size_t size)
{
    // The provider takes numbers from the end, so the stream's bytes keep their places at the start.
    FuzzedDataProvider provider(data, size);
    options_ = provider.ConsumeIntegral<uint8_t>();
    std::vector<uint16_t> positions(provider.ConsumeIntegralInRange<size_t>(0, MostCuts));
    for (uint16_t& position : positions)
        position = provider.ConsumeIntegral<uint16_t>();
    const std::vector<char> rest = provider.ConsumeRemainingBytes<char>();
    bytes_ = QByteArray(rest.data(), qsizetype(rest.size()));
    for (const uint16_t position : positions)
        cuts_.push_back(qsizetype(position) % (bytes_.size() + 1));
    std::sort(cuts_.begin(), cuts_.end());
}

std::vector<QByteArrayView> CutInput::pieces() const
{
    std::vector<QByteArrayView> pieces;
    qsizetype start = 0;
    for (const qsizetype cut : cuts_) {
        pieces.push_back(QByteArrayView(bytes_).sliced(start, cut - start));
        start = cut;
    }
    pieces.push_back(QByteArrayView(bytes_).sliced(start));
    return pieces;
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

QString scratchFolder()
{
    static const QTemporaryDir folder(QDir::tempPath() + u"/lexorino-fuzz-XXXXXX"_s);
    FUZZ_REQUIRE(folder.isValid());
    return folder.path();
}
