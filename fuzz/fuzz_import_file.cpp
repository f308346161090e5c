// Fuzzes the import of a text file: row lines in UTF-16, UTF-8 or Windows-1252, told apart by
// their bytes.
#include "framework/Files.h"
#include "fuzz/FuzzSupport.h"
#include "fuzz/RowLineChecks.h"
#include "wordlist/WordListFile.h"

#include <algorithm>

namespace {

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

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = inputBytes(data, size);
    const std::vector<QString> cells = readCells(bytes, TextEncoding::Guess);
    checkRowCells(cells);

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
