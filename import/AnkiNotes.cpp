// Anki's "Notes in Plain Text" export: header lines "#key:value", then one note a record.
#include "import/AnkiNotes.h"

#include "framework/core/Files.h"
#include "import/DelimitedText.h"
#include "import/HtmlText.h"
#include "import/ImportSource.h"

#include <QHash>

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <span>

using namespace Qt::StringLiterals;

namespace {

// The columns that hold no word of the pair, by their header key and as the player reads them.
struct SpecialColumn
{
    QStringView key;
    QString shown;
};
const std::array<SpecialColumn, 4> SpecialColumns = {{{u"guid column", u"GUID"_s},
                                                      {u"notetype column", u"note type"_s},
                                                      {u"deck column", u"deck"_s},
                                                      {u"tags column", u"tags"_s}}};

// Keys Anki writes, and keys it reads that hand-made files use.
constexpr std::array<QStringView, 10> HeaderKeys = {u"separator",   u"html",        u"guid column", u"notetype column",
                                                    u"deck column", u"tags column", u"columns",     u"notetype",
                                                    u"deck",        u"tags"};

struct Header
{
    std::optional<QChar> separator;
    bool html = true;
    // The columns left out, counted from 0, with what the player is told they held.
    std::map<int, QString> leftOut;
};

std::optional<std::pair<QString, QString>> keyAndValue(QStringView line)
{
    if (!line.startsWith(u'#'))
        return std::nullopt;
    const qsizetype colon = line.indexOf(u':');
    if (colon < 0)
        return std::nullopt;
    return std::pair{line.sliced(1, colon - 1).trimmed().toString().toLower(),
                     line.sliced(colon + 1).trimmed().toString()};
}

std::optional<QChar> separatorNamed(const QString& value)
{
    static const QHash<QString, QChar> named = {{u"tab"_s, u'\t'},  {u"comma"_s, u','}, {u"semicolon"_s, u';'},
                                                {u"space"_s, u' '}, {u"pipe"_s, u'|'},  {u"colon"_s, u':'}};
    if (const auto found = named.constFind(value.toLower()); found != named.cend())
        return *found;
    // A TAB or a space as the value itself is lost to the trimming: those go by their names.
    if (value.size() == 1)
        return value[0];
    return std::nullopt;
}

void readHeaderLine(Header& header, const QString& key, const QString& value)
{
    if (key == u"separator") {
        header.separator = separatorNamed(value);
    } else if (key == u"html") {
        header.html = value.compare(u"false", Qt::CaseInsensitive) != 0;
    } else {
        for (const SpecialColumn& column : SpecialColumns) {
            bool isNumber = false;
            const int number = value.toInt(&isNumber);
            if (key == column.key && isNumber && number > 0)
                header.leftOut[number - 1] = column.shown;
        }
    }
}

// Anki guesses the separator of a file that does not name it; so do we, from its first note.
QChar guessedSeparator(QStringView firstNote)
{
    for (const QChar candidate : {u'\t', u';', u','}) {
        if (firstNote.contains(candidate))
            return candidate;
    }
    return u'\t';
}

std::vector<QString> withoutColumns(std::vector<QString> fields, const std::map<int, QString>& leftOut)
{
    for (auto column = leftOut.rbegin(); column != leftOut.rend(); ++column) {
        if (column->first < int(fields.size()))
            fields.erase(fields.begin() + column->first);
    }
    return fields;
}

// The two columns the pair is taken from: the first two that are not left out.
std::vector<bool> pairColumns(const std::map<int, QString>& leftOut)
{
    std::vector<bool> made;
    for (int column = 0, taken = 0; taken < 2; ++column) {
        const bool pair = !leftOut.contains(column);
        made.push_back(pair);
        taken += pair ? 1 : 0;
    }
    return made;
}

// Whether a field holds a cloze deletion, "{{c1::word}}": a gap in a sentence, not a word of a pair.
bool holdsCloze(QStringView field)
{
    for (qsizetype at = field.indexOf(u"{{c"); at >= 0; at = field.indexOf(u"{{c", at + 3)) {
        qsizetype end = at + 3;
        while (end < field.size() && field[end].isDigit())
            ++end;
        if (end > at + 3 && field.sliced(end).startsWith(u"::"))
            return true;
    }
    return false;
}

// Makes a note's first two fields the pair: the columns left out dropped, HTML made plain. False
// for a cloze note, which is counted.
bool prepareNote(std::vector<QString>& fields, const Header& header, PeerRows& rows)
{
    fields = withoutColumns(std::move(fields), header.leftOut);
    fields.resize(std::max<std::size_t>(fields.size(), 2));
    if (holdsCloze(fields[0]) || holdsCloze(fields[1])) {
        ++rows.clozeNotes;
        return false;
    }
    if (!header.html)
        return true;
    int cleaned = 0;
    for (QString& field : std::span(fields).first(2)) {
        QString plain = plainTextOfHtml(field);
        cleaned += plain != field ? 1 : 0;
        field = std::move(plain);
    }
    // A side that held only a picture or a sound leaves no pair, and nothing of the row is loaded.
    if (!fields[0].isEmpty() && !fields[1].isEmpty())
        rows.fieldsCleaned += cleaned;
    return true;
}

} // namespace

bool isAnkiHeaderLine(QStringView line)
{
    const auto header = keyAndValue(line);
    return header && std::find(HeaderKeys.begin(), HeaderKeys.end(), QStringView(header->first)) != HeaderKeys.end();
}

PeerRows readAnkiNotes(TextInputStream& stream)
{
    PeerRows rows;
    Header header;
    for (QStringView line = stream.nextLine(); line.startsWith(u'#'); line = stream.nextLine()) {
        ++rows.headerLines;
        if (const auto keyValue = keyAndValue(line))
            readHeaderLine(header, keyValue->first, keyValue->second);
    }
    stream.unreadLine();
    const QChar separator = header.separator ? *header.separator : guessedSeparator(stream.nextLine());
    stream.unreadLine();
    for (const auto& [column, shown] : header.leftOut)
        rows.namedColumnsLeftOut.append(shown);

    DelimitedReader reader(stream, separator, rows.headerLines);
    reader.makeOnly(pairColumns(header.leftOut));
    readRecords(reader, rows, [&](std::vector<QString>& fields) { return prepareNote(fields, header, rows); });
    return rows;
}

bool isAnkiNotes(ImportSource& source)
{
    TextInputStream* text = source.text();
    if (!text)
        return false;
    const bool header = isAnkiHeaderLine(text->nextLine());
    text->rewind();
    return header;
}

PeerRows readAnkiNotes(ImportSource& source)
{
    return readAnkiNotes(*source.text());
}
