// Fuzzes the reader of Anki's "Notes in Plain Text" export, and the making of plain text from HTML.
#include "framework/core/Files.h"
#include "fuzz/FuzzSupport.h"
#include "fuzz/PeerRowChecks.h"
#include "import/AnkiNotes.h"
#include "import/HtmlText.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

bool holdsMarkup(const QString& text)
{
    return text.contains(u'<') || text.contains(u'&') || text.contains(u'[');
}

// Plain text has blanks only as single spaces between words, so no TAB or line break either; it
// is never longer, as a tag, a sound reference or an entity is longer than what replaces it.
void checkPlainText(const QString& html)
{
    const QString plain = plainTextOfHtml(html);
    FUZZ_REQUIRE(plain == plain.simplified());
    FUZZ_REQUIRE(plain.size() <= html.size());
    // Decoded entities may spell markup anew; anything else is plain already.
    if (!holdsMarkup(plain))
        FUZZ_REQUIRE(plainTextOfHtml(plain) == plain);
    if (!holdsMarkup(html))
        FUZZ_REQUIRE(plain == html.simplified());

    // Any text written as HTML, its markup characters as entities, is read back as it was.
    QString escaped = html;
    escaped.replace(u'&', u"&amp;"_s).replace(u'<', u"&lt;"_s).replace(u'[', u"&#91;"_s);
    FUZZ_REQUIRE(plainTextOfHtml(escaped) == html.simplified());
}

// The header is every line from the first on that starts with '#'.
qsizetype headerLineCount(const std::vector<QString>& lines)
{
    const auto end =
        std::find_if(lines.begin(), lines.end(), [](const QString& line) { return !line.startsWith(u'#'); });
    return end - lines.begin();
}

// Anki's export: its header lines, its records, and the two fields taken from each note, made plain.
void checkAnkiNotes(const QByteArray& bytes)
{
    TextInputStream stream(bytes, TextEncoding::Guess);
    const QString text = QString::fromUtf8(stream.utf8());
    const std::vector<QString> lines = textLines(text);
    const PeerRows rows = readAnkiNotes(stream);
    checkPeerCells(rows.cells);

    const qsizetype header = headerLineCount(lines);
    FUZZ_REQUIRE(rows.headerLines == header);
    checkQuoteFailure(rows.failure, lines, header);
    const qsizetype records = qsizetype(rows.cells.size() / 2) + rows.rowsLeftOut();
    checkRecordCount(records, lines, header);
    // Only the two fields taken from a note are cleaned.
    FUZZ_REQUIRE(rows.fieldsCleaned <= 2 * records);
    // Without an "html" header line the fields are HTML, and come out plain.
    if (!text.contains(u"html", Qt::CaseInsensitive)) {
        for (const QString& cell : rows.cells)
            FUZZ_REQUIRE(cell == cell.simplified());
    }
}

} // namespace

// The first byte's lowest bit says what the rest is: an Anki export (0, '0' in the seeds) or the
// HTML of one field (1, '1').
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const QByteArray bytes = inputBytes(data + 1, size - 1);
    if ((data[0] & 1) == 0)
        checkAnkiNotes(bytes);
    else
        checkPlainText(QString::fromUtf8(bytes));
    return 0;
}
