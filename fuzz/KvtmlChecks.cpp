// Rules for the KVTML reader as Load File gives it a file in memory: a head, then the rest a
// block at a time.
#include "fuzz/KvtmlChecks.h"

#include "fuzz/FuzzSupport.h"
#include "fuzz/PeerRowChecks.h"
#include "import/KvtmlReader.h"

#include <QBuffer>

#include <algorithm>

namespace {

// The head that Load File tells the forms apart by.
constexpr qsizetype HeadSize = 64 * 1024;

PeerRows readWithHead(const QByteArray& bytes, qsizetype headSize)
{
    QBuffer device;
    device.setData(bytes);
    FUZZ_REQUIRE(device.open(QIODevice::ReadOnly) && device.seek(headSize));
    return readKvtml(QByteArrayView(bytes).first(headSize), device);
}

// Load File refuses a file that is broken or gives no pair.
bool refused(const PeerRows& rows)
{
    return !rows.failure.isEmpty() || rows.cells.empty();
}

// Qt's XML reader misses a "]]>" in text when a block's end splits it, and reads on: whether the
// file is refused then depends on the blocks. The text is kept as it stands either way.
bool missedByBlocks(const PeerRows& rows)
{
    return rows.failure.contains(u"Sequence ']]>' not allowed in content");
}

// The same file read alike: refused both times, or the same rows both times. Qt's XML reader
// meets badly encoded bytes as it decodes a block, so the line a refusal names and the rows read
// before it depend on the blocks.
bool sameOutcome(const PeerRows& one, const PeerRows& other)
{
    if (missedByBlocks(one) || missedByBlocks(other))
        return true;
    if (refused(one) || refused(other))
        return refused(one) && refused(other);
    return samePeerRows(one, other);
}

} // namespace

PeerRows checkKvtmlBytes(const QByteArray& bytes)
{
    PeerRows rows = readWithHead(bytes, std::min(bytes.size(), HeadSize));
    if (rows.ownFile)
        checkPairCells(rows.cells);
    else
        checkPeerCells(rows.cells);

    // The bytes come block by block; where a block ends must not change what is read.
    if (!bytes.isEmpty())
        FUZZ_REQUIRE(sameOutcome(readWithHead(bytes, bytes.size() * uchar(bytes.front()) / 256), rows));
    return rows;
}
