// Fuzzes the import of a text file: row lines in UTF-16, UTF-8 or Windows-1252, told apart by
// their bytes; and Load File, which tells the forms of other programs' files apart too.
#include "framework/Files.h"
#include "fuzz/FuzzSupport.h"
#include "fuzz/PeerRowChecks.h"
#include "fuzz/RowLineChecks.h"
#include "wordlist/ImportFile.h"
#include "wordlist/WordListFile.h"

#include <QBuffer>

#include <algorithm>
#include <array>

using namespace Qt::StringLiterals;

namespace {

// The name only breaks a tie between forms, or marks an Anki package.
const std::array<QString, 4> FileNames = {u"words.txt"_s, u"words.csv"_s, u"words.kvtml"_s, u"deck.apkg"_s};

std::vector<QString> readCells(const QByteArray& bytes, TextEncoding encoding)
{
    TextInputStream stream(bytes, encoding);
    return readRowLines(stream);
}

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

// Whatever the form, the cells come in pairs without a TAB or a line end, and a file either
// gives some or is refused and gives none. Row lines are read as an imported text file is.
void checkLoadFile(const QByteArray& content, const QString& fileName)
{
    QBuffer device;
    device.setData(content);
    FUZZ_REQUIRE(device.open(QIODevice::ReadOnly));
    const ImportedRows imported = readImportedRows(device, fileName);
    checkPairCells(imported.cells);
    FUZZ_REQUIRE(imported.refusal.isEmpty() != imported.cells.empty());
    if (fileName == u"deck.apkg" && content.startsWith("PK\x03\x04"))
        FUZZ_REQUIRE(!imported.refusal.isEmpty() && imported.cells.empty());
    if (imported.swapped)
        FUZZ_REQUIRE(imported.form != FileForm::RowLines && imported.spanishFirst && imported.refusal.isEmpty());
    if (imported.form == FileForm::RowLines && imported.refusal.isEmpty())
        FUZZ_REQUIRE(imported.cells == readCells(content, TextEncoding::Guess));
    // Only KVTML keeps an entry whose texts are both empty; the other forms leave such a row out.
    if (imported.form != FileForm::RowLines && imported.form != FileForm::Kvtml)
        checkPeerCells(imported.cells);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = inputBytes(data, size);
    const std::vector<QString> cells = readCells(bytes, TextEncoding::Guess);
    checkRowCells(cells);

    if (!bytes.isEmpty())
        checkLoadFile(bytes.sliced(1), FileNames[uchar(bytes.front()) % FileNames.size()]);

    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF"))
        return 0;
    // Valid UTF-8 reads as UTF-8; anything else, but text marked as UTF-8 or UTF-8 cut short, as
    // Windows-1252, where every byte is a character and nothing needs replacing.
    if (bytes.isValidUtf8())
        FUZZ_REQUIRE(cells == readCells(bytes, TextEncoding::UTF8));
    else if (!bytes.startsWith("\xEF\xBB\xBF") && !isUtf8CutShort(bytes))
        FUZZ_REQUIRE(!holdsReplacementCharacter(cells));
    return 0;
}
