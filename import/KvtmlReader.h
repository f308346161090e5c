// The reader of KVTML 2, the vocabulary format of KWordQuiz and Parley, which reads a file as a stream.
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
// The columns follow the identifiers: English by its locale, or by its name where the locale is
// empty, else the first column that is not Spanish; Spanish likewise. A translation's own text
// is its cell; an entry with neither text is left out. The document's DTD is never fetched and
// may declare no entity.
PeerRows readKvtml(QByteArrayView head, QIODevice& device);

// Load File's reader, which reads on from the head a block at a time.
bool isKvtml(ImportSource& source);
PeerRows readKvtml(ImportSource& source);
