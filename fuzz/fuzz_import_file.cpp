// Fuzzes Load File's reading of a file in memory: row lines in UTF-16, UTF-8 or Windows-1252, told
// apart by their bytes, and the forms of other programs' files, read as the file gives its bytes,
// a few at a time or failing part-way, with Load File's refusals.
#include "framework/core/PiecemealDevice.h"
#include "fuzz/FuzzSupport.h"
#include "fuzz/ListRowChecks.h"
#include "fuzz/PeerRowChecks.h"
#include "import/ImportFile.h"

#include <algorithm>
#include <array>

using namespace Qt::StringLiterals;

namespace {

// The name only breaks a tie between forms, or marks an Anki package.
const std::array<QString, 4> FileNames = {u"words.txt"_s, u"words.csv"_s, u"words.kvtml"_s, u"deck.apkg"_s};

constexpr qint64 Whole = PiecemealDevice::Whole;

// How the first byte says the file gives its bytes: bits 0-1 name it; bits 2-4 say 6 for reads
// of at most 1, 4, 16 ... 16384 bytes, as bits 5-7 say, or 7 for a read that fails when it comes
// to bits 5-7 eighths of the file, or else whole reads, which the other two are compared with.
struct Reading
{
    explicit Reading(uint8_t options, qsizetype size)
        : fileName(FileNames[options & 3]), piece((options >> 2 & 7) == 6 ? qint64(1) << 2 * (options >> 5) : Whole),
          failAt((options >> 2 & 7) == 7 ? size * (options >> 5) / 8 : Whole)
    {}

    QString fileName;
    qint64 piece;
    qint64 failAt;
};

// Valid UTF-8 once up to three bytes are dropped from its end: perhaps a UTF-8 file cut short.
bool isUtf8CutShort(const QByteArray& bytes)
{
    for (qsizetype dropped = 1; dropped <= std::min<qsizetype>(3, bytes.size()); ++dropped) {
        if (bytes.chopped(dropped).isValidUtf8())
            return true;
    }
    return false;
}

bool holdsReplacementCharacter(const std::vector<QString>& cells)
{
    return std::any_of(cells.begin(), cells.end(),
                       [](const QString& cell) { return cell.contains(QChar::ReplacementCharacter); });
}

// Row lines as an imported text file is read: anything but valid UTF-8, text marked as UTF-8 or
// UTF-8 cut short reads as Windows-1252, where every byte is a character and nothing needs replacing.
void checkRowLineEncodings(const QByteArray& bytes, const std::vector<QString>& cells)
{
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF") || bytes.startsWith("\xEF\xBB\xBF"))
        return;
    if (!bytes.isValidUtf8() && !isUtf8CutShort(bytes))
        FUZZ_REQUIRE(!holdsReplacementCharacter(cells));
}

ImportedRows readThrough(const QByteArray& content, const QString& fileName, qint64 piece, qint64 failAt)
{
    PiecemealDevice device(content, piece, failAt);
    return readImportedRows(device, fileName);
}

// Whatever the form, the cells come in pairs without a TAB or a line end, and a file either
// gives some, whose sort keys order them as their texts do, or is refused and gives none.
void checkLoadFile(const QByteArray& content, const QString& fileName, const ImportedRows& imported)
{
    checkListRows(imported.cells);
    FUZZ_REQUIRE(imported.refusal.isEmpty() != imported.cells.empty());
    if (fileName == u"deck.apkg" && content.startsWith("PK\x03\x04"))
        FUZZ_REQUIRE(imported.form == FileForm::AnkiPackage);
    if (imported.swapped)
        FUZZ_REQUIRE(imported.form != FileForm::RowLines && imported.spanishFirst && imported.refusal.isEmpty());
    if (imported.form == FileForm::RowLines)
        checkRowLineEncodings(content, imported.cells);
    // Only the game's own files keep a row with an empty side; other programs' leave it out.
    if (imported.form != FileForm::RowLines && !imported.peer.ownFile)
        checkPeerCells(imported.cells);
}

// Refused both times, or the same rows both times. Qt's XML reader meets badly encoded bytes as
// it decodes a block, so the line a refusal names depends on the blocks.
bool sameOutcome(const ImportedRows& one, const ImportedRows& other)
{
    if (!one.refusal.isEmpty() || !other.refusal.isEmpty())
        return !one.refusal.isEmpty() && !other.refusal.isEmpty();
    return one.cells == other.cells && one.form == other.form && one.swapped == other.swapped &&
           one.spanishFirst == other.spanishFirst && samePeerRows(one.peer, other.peer);
}

// How the file gives its bytes changes nothing, but that a failed read refuses the file; before
// the form is known, or for any form the game reads whole, with the read's own reason.
void checkReading(const QByteArray& content, const Reading& reading, const ImportedRows& whole)
{
    PiecemealDevice device(content, reading.piece, reading.failAt);
    const ImportedRows imported = readImportedRows(device, reading.fileName);
    if (!device.fails()) {
        FUZZ_REQUIRE(sameOutcome(imported, whole));
        return;
    }
    FUZZ_REQUIRE(!imported.refusal.isEmpty() && imported.cells.empty());
    if (imported.form != FileForm::Kvtml)
        FUZZ_REQUIRE(imported.refusal == device.errorString());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const QByteArray content = inputBytes(data + 1, size - 1);
    const Reading reading(data[0], content.size());
    const ImportedRows imported = readThrough(content, reading.fileName, Whole, Whole);
    checkLoadFile(content, reading.fileName, imported);
    if (reading.piece != Whole || reading.failAt != Whole)
        checkReading(content, reading, imported);
    return 0;
}
