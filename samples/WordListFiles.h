// Made-up word lists in the forms the benchmarks load: the game's own file, KVTML, Anki's notes in
// plain text and a current Anki package.
#pragma once

#include "samples/WordListRows.h"

#include <QString>
#include <QtGlobal>

// Writes the rows as the game's word-list file.
void writeWordListFile(const QString& path, const RowOptions& rows);
// Writes the rows as KVTML 2, as Save File writes it for a name ending in ".kvtml".
void writeKvtmlFile(const QString& path, const RowOptions& rows);
// Writes the rows as Anki's "Notes in Plain Text" with HTML: its header, then English, Spanish
// and the note's tags a line, some fields formatted as Anki's editor leaves them.
void writeAnkiNotesFile(const QString& path, const RowOptions& rows);
// Writes the rows as a current Anki package, their fields formatted as in Anki's notes in plain
// text: a third of them each in a Basic note type with the English in front, one with the Spanish
// in front, and one whose fields are named English, Spanish and Audio. Returns the size of the
// collection it holds, as a load copies it out.
qint64 writeAnkiPackageFile(const QString& path, const RowOptions& rows);
