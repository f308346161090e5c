// Records of fields split at a separator, as spreadsheets and Anki write them.
#include "import/DelimitedText.h"

#include "framework/core/Files.h"
#include "framework/core/Text.h"

using namespace Qt::StringLiterals;

// Turns a text stream into records: readRecords loops over next, which splits one line at the
// separator and hands each quoted field to readQuoted. That one may pull further lines from the
// stream, so next goes on splitting the last line it read. Both count lines in lineNumber_, and an
// unclosed quote ends the loop through failure_.
DelimitedReader::DelimitedReader(TextInputStream& stream, QChar separator, int linesBefore)
    : stream_(stream), separator_(separator), lineNumber_(linesBefore)
{}

bool DelimitedReader::next(std::vector<QString>& fields)
{
    fields.clear();
    QStringView line;
    while (line.isEmpty()) {
        if (stream_.atEnd())
            return false;
        line = stream_.nextLine();
        ++lineNumber_;
    }
    for (qsizetype position = 0;;) {
        QString quoted;
        const bool isQuoted = position < line.size() && line[position] == u'"';
        if (isQuoted) {
            position = readQuoted(line, position + 1, quoted);
            // Columns already split stay in fields, but false keeps readRecords from adding the
            // broken record.
            if (position < 0)
                return false;
        }
        // What follows a closing quote up to the separator is kept, as spreadsheets keep it.
        const qsizetype end = line.indexOf(separator_, position);
        const QStringView rest = line.sliced(position, (end < 0 ? line.size() : end) - position);
        const std::size_t column = fields.size();
        // A column past the end of a non-empty made_ is left empty too.
        if (made_.empty() || (column < made_.size() && made_[column]))
            fields.push_back(onOneLine(isQuoted ? quoted + rest : rest.toString()));
        else
            fields.emplace_back();
        if (end < 0)
            return true;
        // After a trailing separator this equals line.size(): "a," goes round once more and gives
        // a second, empty field.
        position = end + 1;
    }
}

qsizetype DelimitedReader::readQuoted(QStringView& line, qsizetype position, QString& field)
{
    // Kept because lineNumber_ moves on with each line the field takes.
    const int firstLine = lineNumber_;
    for (;;) {
        const qsizetype quote = line.indexOf(u'"', position);
        if (quote < 0) {
            field += line.sliced(position);
            if (stream_.atEnd()) {
                failure_ = u"a field in double quotes that starts on line %1 is never closed"_s.arg(firstLine);
                return -1;
            }
            field += u' ';
            line = stream_.nextLine();
            ++lineNumber_;
            position = 0;
            continue;
        }
        field += line.sliced(position, quote - position);
        // In "a""b" the quote at 2 is doubled, so reading resumes at 4; the lone one at 5 returns
        // 6.
        if (quote + 1 < line.size() && line[quote + 1] == u'"') {
            field += u'"';
            position = quote + 2;
            continue;
        }
        return quote + 1;
    }
}

void readRecords(DelimitedReader& reader, PeerRows& rows, const std::function<bool(std::vector<QString>&)>& prepare)
{
    std::vector<QString> fields;
    while (reader.next(fields)) {
        if (!prepare || prepare(fields))
            rows.addRecord(fields);
    }
    // Records added before a failure stay in rows.
    rows.failure = reader.failure();
}
