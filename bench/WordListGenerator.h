// Realistic word lists for the benchmarks: accented UTF-8 phrases of one to six words, in three forms.
#pragma once

#include <QString>

// Each writes the same rows for the same count, sorted by English as the program saves them.

// Writes a word-list file of rows lines.
void writeWordListFile(const QString& path, int rows);
// Writes the rows as KVTML 2, as Save File writes it for a name ending in ".kvtml".
void writeKvtmlFile(const QString& path, int rows);
// Writes the rows as Anki's "Notes in Plain Text" with HTML: its header, then English, Spanish
// and the note's tags a line, some fields formatted as Anki's editor leaves them.
void writeAnkiNotesFile(const QString& path, int rows);
