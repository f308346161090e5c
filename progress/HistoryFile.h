// The record of finished tests, lexorinohistory.txt: a header line naming the columns, then one
// line a question, its cells separated by TAB: when the test ended, its score, its kind, the
// question's number, the Spanish asked, the right English, the answer given and whether it was right.
#pragma once

#include "base/PlayerFile.h"
#include "progress/TestRecord.h"

#include <optional>

// lexorinohistory.txt in the preferences folder.
PlayerFile historyFile();
// A record edited by hand in an older editor may be in Windows-1252.
inline constexpr TextEncoding HistoryFileEncoding = TextEncoding::Guess;

// The tests of a record's text, oldest first; nullopt when its first line is not the header, since
// such a file is no record the game wrote. An empty text is an empty record. A line that does not
// read as a question is left out.
std::optional<QList<TestRecord>> readHistoryLines(TextInputStream& stream);
// The header, then each test's questions.
void writeHistoryLines(TextOutputStream& stream, const QList<TestRecord>& tests);
// The bytes that writeHistoryLines takes for the header, and for one test.
qsizetype historyHeaderBytes();
qsizetype historyBytes(const TestRecord& test);
