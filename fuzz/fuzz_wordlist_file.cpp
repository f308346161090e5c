// Fuzzes the word-list file's reader on the file's text in memory: row lines up to the first
// empty line, in UTF-8 or any encoding an imported file may have, and the sort keys of their cells.
#include "framework/core/Files.h"
#include "fuzz/FuzzSupport.h"
#include "fuzz/ListRowChecks.h"
#include "import/RowLines.h"

namespace {

bool startsWithLineEnd(const QByteArray& bytes)
{
    return bytes.startsWith('\n') || bytes.startsWith('\r');
}

bool holdsLineEnd(const QByteArray& bytes)
{
    return bytes.contains('\n') || bytes.contains('\r');
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = inputBytes(data, size);
    TextInputStream stream(bytes, WordListEncoding);
    const std::vector<QString> cells = readRowLines(stream);
    checkListRows(cells);

    // Reading ends at the first empty line: text that starts with a line end gives no rows, and
    // text without a line end gives one. Bytes in UTF-16 are not the text's characters.
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF"))
        return 0;
    const QByteArray text = withoutByteOrderMarks(bytes);
    if (text.isEmpty() || startsWithLineEnd(text))
        FUZZ_REQUIRE(cells.empty());
    else if (!holdsLineEnd(text))
        FUZZ_REQUIRE(cells.size() == 2);
    return 0;
}
