// The reader of KVTML, the vocabulary format of KWordQuiz and Parley, which reads a file as a stream:
// version 2, and version 1, which they still open.
#pragma once

#include "import/PeerRows.h"

#include <QByteArrayView>
#include <QStringView>

class ImportSource;
class QIODevice;

// Whether a file's first bytes open a KVTML document; for a file named ".kvtml", whether they
// open XML at all, so that its faults are told as a KVTML file's.
bool looksLikeKvtml(QByteArrayView head, QStringView fileName);

// Reads the entries of every lesson, head first, then the rest of the device a block at a time.
// Where a column names its language, by its locale or by its name (version 1: the first entry's
// "l" attributes), English and Spanish are the columns so named, and a file without either is
// refused naming the languages it holds; where none does, the first two columns are taken. A
// translation's own text is its cell. An entry with an empty side is left out and counted, but
// in a file the game wrote, which keeps every row it saved. The document's DTD is never fetched
// and may declare no entity.
PeerRows readKvtml(QByteArrayView head, QIODevice& device);

// Load File's reader, which reads on from the head a block at a time.
bool isKvtml(ImportSource& source);
PeerRows readKvtml(ImportSource& source);
