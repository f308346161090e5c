// Fuzzes the KVTML reader as Load File gives it a file, a head and then the rest, and the KVTML
// writer through a save and a Load File of what it wrote.
#include "framework/Files.h"
#include "fuzz/FuzzSupport.h"
#include "fuzz/PeerRowChecks.h"
#include "wordlist/ImportFile.h"
#include "wordlist/Kvtml.h"

#include <QBuffer>
#include <QDir>

#include <cstring>

using namespace Qt::StringLiterals;

namespace {

// The head that Load File tells the forms apart by.
constexpr qsizetype HeadSize = 64 * 1024;

PeerRows readWithHead(const QByteArray& bytes, qsizetype headSize)
{
    QBuffer device;
    device.setData(bytes);
    FUZZ_REQUIRE(device.open(QIODevice::ReadOnly));
    const QByteArray head = device.read(headSize);
    return readKvtml(head, device);
}

// The same file read alike: refused both times, or the same rows both times. Qt's XML reader
// meets badly encoded bytes as it decodes a block, so the line a refusal names and the rows read
// before it depend on the blocks.
bool sameOutcome(const PeerRows& one, const PeerRows& other)
{
    if (!one.failure.isEmpty() || !other.failure.isEmpty())
        return !one.failure.isEmpty() && !other.failure.isEmpty();
    return one.cells == other.cells && one.languagesNamed == other.languagesNamed &&
           one.rowsWithoutWords == other.rowsWithoutWords && one.namedColumnsLeftOut == other.namedColumnsLeftOut;
}

// The input's bytes taken two at a time as UTF-16 units, any at all, in cells split where a row
// line would split them, so that none holds a TAB or a line end.
std::vector<QString> cellsOfUnits(const QByteArray& bytes)
{
    QString units(bytes.size() / 2, Qt::Uninitialized);
    std::memcpy(units.data(), bytes.constData(), size_t(units.size()) * sizeof(QChar));
    std::vector<QString> cells(1);
    for (const QChar unit : units) {
        if (unit == u'\t' || unit == u'\r' || unit == u'\n')
            cells.emplace_back();
        else
            cells.back() += unit;
    }
    if (cells.size() % 2 != 0)
        cells.emplace_back();
    return cells;
}

// The text as XML 1.0 holds it: TAB, the line ends and every character from U+0020 on, but for
// surrogates without their partner, U+FFFE and U+FFFF, which become U+FFFD.
QString asXmlHoldsIt(QString text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i].unicode();
        if (QChar::isHighSurrogate(unit) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            ++i;
            continue;
        }
        const bool held = unit == u'\t' || unit == u'\n' || unit == u'\r' || (unit >= 0x20 && unit < 0xD800) ||
                          (unit >= 0xE000 && unit < 0xFFFE);
        if (!held)
            text[i] = QChar::ReplacementCharacter;
    }
    return text;
}

// Every row written comes back from Load File, a row with both cells empty too.
void checkRoundTrip(const std::vector<QString>& cells)
{
    const FolderItem file(QDir(scratchFolder()).filePath(u"words.kvtml"_s));
    const auto out = file.CreateTextFile();
    writeKvtml(*out, int(cells.size() / 2),
               [&cells](int row, int column) -> const QString& { return cells[size_t(row) * 2 + size_t(column)]; });
    FUZZ_REQUIRE(!out->Close().has_value());

    const ImportedRows read = readImportedRows(file);
    FUZZ_REQUIRE(read.refusal.isEmpty());
    FUZZ_REQUIRE(read.form == FileForm::Kvtml && !read.swapped);
    std::vector<QString> expected;
    expected.reserve(cells.size());
    for (const QString& cell : cells)
        expected.push_back(asXmlHoldsIt(cell));
    FUZZ_REQUIRE(read.cells == expected);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = inputBytes(data, size);
    const PeerRows rows = readWithHead(bytes, HeadSize);
    checkPairCells(rows.cells);

    // The bytes come block by block; where a block ends must not change what is read.
    if (!bytes.isEmpty())
        FUZZ_REQUIRE(sameOutcome(readWithHead(bytes, bytes.size() * uchar(bytes.front()) / 256), rows));

    std::vector<QString> cells = rows.cells;
    for (QString& cell : cellsOfUnits(bytes))
        cells.push_back(std::move(cell));
    checkRoundTrip(cells);
    return 0;
}
