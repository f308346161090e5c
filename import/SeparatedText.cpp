// Comma- and semicolon-separated text: Quizlet's export and a spreadsheet's CSV.
#include "import/SeparatedText.h"

#include "framework/core/Files.h"
#include "framework/core/Text.h"
#include "import/DelimitedText.h"
#include "import/ImportSource.h"
#include "import/LanguageJudge.h"

using namespace Qt::StringLiterals;

namespace {

// How many lines recognising the separator looks at.
constexpr int SampledLines = 100;

// Whether a field of the text starts with a double quote: at a line's start or after a separator.
bool holdsQuotedField(QByteArrayView utf8, char separator)
{
    if (utf8.startsWith('"'))
        return true;
    // The quote has to follow the separator or a line break directly, so a quote later in a field,
    // as in hola,say "hi", does not make the text a quoted one.
    for (const char before : {separator, '\n', '\r'}) {
        const char pair[] = {before, '"'};
        if (utf8.indexOf(QByteArrayView(pair, 2)) >= 0)
            return true;
    }
    return false;
}

bool isLanguageName(const QString& cell)
{
    return languageNamed(cell) != Language::Unknown;
}

void dropLanguageHeader(PeerRows& rows)
{
    // The first row kept is its first two cells, so the size check comes before the look at them.
    // Both must name a language: a row with one such name and one other word stays a pair.
    if (rows.cells.size() >= 2 && isLanguageName(rows.cells[0]) && isLanguageName(rows.cells[1])) {
        rows.cells.erase(rows.cells.begin(), rows.cells.begin() + 2);
        ++rows.headerLines;
    }
}

bool separatedBy(ImportSource& source, QChar separator)
{
    const TextInputStream* text = source.text();
    // csvSeparator may give nullopt, which equals no separator, so a text with neither separator
    // is refused here too. No line is taken from the stream, so it needs no rewind before it is
    // read.
    return text && csvSeparator(text->utf8(), source.fileName()) == separator;
}

} // namespace

void addQuizletCard(PeerRows& rows, QStringView card, QChar separator)
{
    // Searched from the end, so the last fitting separator wins. In "hola,hello, hi" the comma at
    // 10 has a blank after it and is passed over; the one at 4 splits the card into "hola" and
    // "hello, hi". A separator that ends the card fits too and leaves the second side empty.
    for (qsizetype i = card.size() - 1; i >= 0; --i) {
        if (card[i] == separator && (i + 1 == card.size() || !card[i + 1].isSpace())) {
            rows.addRow(onOneLine(card.first(i).toString()), onOneLine(card.sliced(i + 1).toString()));
            return;
        }
    }
    // A card that cannot be split still goes to addRow, with an empty second side, so that it is
    // counted among the rows left out instead of vanishing.
    rows.addRow(onOneLine(card.toString()), QString());
}

std::optional<QChar> csvSeparator(QByteArrayView utf8, QStringView fileName)
{
    if (utf8.contains('\t'))
        return std::nullopt;
    int lines = 0;
    int withComma = 0;
    int withSemicolon = 0;
    // Each line break byte ends a line, so "\r\n" gives an empty line in between; empty lines
    // count neither as sampled nor as unsplit.
    for (qsizetype start = 0; start < utf8.size() && lines < SampledLines;) {
        qsizetype end = start;
        while (end < utf8.size() && utf8[end] != '\n' && utf8[end] != '\r')
            ++end;
        const QByteArrayView line = utf8.sliced(start, end - start);
        if (!line.isEmpty()) {
            ++lines;
            withComma += line.contains(',') ? 1 : 0;
            withSemicolon += line.contains(';') ? 1 : 0;
        }
        start = end + 1;
    }
    const int split = std::max(withComma, withSemicolon);
    // Half of the sampled lines is enough: of 10 lines, 5 with a comma pass, while 4 pass only
    // under a name ending in .csv.
    if (split == 0 || (2 * split < lines && !hasFileType(fileName, u".csv")))
        return std::nullopt;
    // A tie goes to the comma.
    return withSemicolon > withComma ? u';' : u',';
}

PeerRows readSeparatedText(TextInputStream& stream, QChar separator)
{
    PeerRows rows;
    if (separator == u',' && !holdsQuotedField(stream.utf8(), ',')) {
        while (!stream.atEnd()) {
            const QStringView line = stream.nextLine();
            if (!line.isEmpty())
                addQuizletCard(rows, line, separator);
        }
    } else {
        // Semicolon text comes here with or without quotes; the split by blanks is for commas
        // alone.
        DelimitedReader reader(stream, separator);
        readRecords(reader, rows);
    }
    dropLanguageHeader(rows);
    return rows;
}

bool isCommaSeparated(ImportSource& source)
{
    return separatedBy(source, u',');
}

PeerRows readCommaSeparated(ImportSource& source)
{
    // The text is used without a check for null, so isCommaSeparated must have accepted the source
    // first.
    return readSeparatedText(*source.text(), u',');
}

bool isSemicolonSeparated(ImportSource& source)
{
    return separatedBy(source, u';');
}

PeerRows readSemicolonSeparated(ImportSource& source)
{
    return readSeparatedText(*source.text(), u';');
}
