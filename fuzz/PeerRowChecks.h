// Rules for the pairs read from another program's file, checked against the lines of its text.
#pragma once

#include "import/PeerRows.h"

#include <QString>

#include <vector>

// Two cells to a row, none holding a TAB or a line end.
void checkPairCells(const std::vector<QString>& cells);
// The same, and no row with an empty side: such a row is left out and counted.
void checkPeerCells(const std::vector<QString>& cells);

// The same rows, and the same account of what was left out or changed.
bool samePeerRows(const PeerRows& one, const PeerRows& other);

// The lines of a text as the readers take them: split at LF, CR LF or CR.
std::vector<QString> textLines(const QString& text);

// Each record starts on a non-empty line from line first (counted from 0) on; where none of those
// lines holds a double quote, each of them is one record.
void checkRecordCount(qsizetype records, const std::vector<QString>& lines, qsizetype first);

// A failure names the line, after the first lines left to a header, where a field in double
// quotes that is never closed starts; without such a field there is no failure.
void checkQuoteFailure(const QString& failure, const std::vector<QString>& lines, qsizetype first);
