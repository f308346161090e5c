// Row lines: the format of the word-list file and of imported and exported text files.
#pragma once

#include "framework/core/Files.h"
#include "import/PeerRows.h"

#include <functional>
#include <vector>

// The word-list file is read as an imported file is: a list edited by hand in Windows-1252 keeps
// its accents.
inline constexpr TextEncoding WordListEncoding = TextEncoding::Guess;

// Reads row lines until the end or the first empty line: English, TAB, Spanish; text after a
// second TAB is dropped and a line without a TAB has an empty Spanish cell. The cells come back
// row after row, two to a row.
std::vector<QString> readRowLines(TextInputStream& stream);

class ImportSource;
// Load File's reader of the game's own form: any file that reads as text.
bool isRowLines(ImportSource& source);
PeerRows readRowLines(ImportSource& source);

// Writes rows count row lines, each English, TAB, Spanish; cell(row, column) gives the texts.
void writeRowLines(TextOutputStream& stream, int rows, const std::function<const QString&(int, int)>& cell);
