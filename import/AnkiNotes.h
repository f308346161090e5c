// Anki's "Notes in Plain Text" export: header lines "#key:value", then one note a record.
#pragma once

#include "import/PeerRows.h"

#include <QStringView>

class ImportSource;
class TextInputStream;

// Whether a file's first line is a header line that Anki writes or reads, such as "#separator:tab".
bool isAnkiHeaderLine(QStringView line);

// The pair of each note is its first two fields once the GUID, note type, deck and tags columns
// that the header names are left out; fields marked as HTML become plain text.
PeerRows readAnkiNotes(TextInputStream& stream);

// Load File's reader: a text whose first line is such a header line.
bool isAnkiNotes(ImportSource& source);
PeerRows readAnkiNotes(ImportSource& source);
