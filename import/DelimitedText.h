// Records of fields split at a separator, as spreadsheets and Anki write them.
#pragma once

#include "import/PeerRows.h"

#include <QString>

#include <functional>

#include <vector>

class TextInputStream;

// Reads records a line at a time. A field that starts with a double quote ends at the next lone
// double quote, may hold the separator and line breaks, and writes an inner quote twice (RFC 4180).
// Blank lines are skipped; a line break or TAB inside a field becomes a space.
class DelimitedReader final
{
public:
    // linesBefore: the lines of the file read before the stream's position, for the line numbers
    // the failure names.
    DelimitedReader(TextInputStream& stream, QChar separator, int linesBefore = 0);

    // The fields of the next record; false at the end, or when a quoted field is never closed.
    // Only the columns made hold their text; the others are there, empty, to be counted.
    bool next(std::vector<QString>& fields);
    // Makes the text of the columns marked true alone; by default every column's.
    void makeOnly(std::vector<bool> columns) { made_ = std::move(columns); }
    // Why reading stopped before the end; empty when it reached the end.
    QString failure() const { return failure_; }

private:
    // Reads the quoted field that starts at position of line, over as many lines as it takes;
    // the position after its closing quote, or -1 when the text ends first.
    qsizetype readQuoted(QStringView& line, qsizetype position, QString& field);

    TextInputStream& stream_;
    QChar separator_;
    int lineNumber_ = 0;
    QString failure_;
    std::vector<bool> made_;
};

// Adds every record the reader gives to rows, each first changed by prepare when there is one,
// which leaves a record out by returning false; the reader's failure becomes theirs.
void readRecords(DelimitedReader& reader, PeerRows& rows,
                 const std::function<bool(std::vector<QString>&)>& prepare = {});
