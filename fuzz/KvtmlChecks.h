// Rules for the KVTML reader as Load File gives it a file in memory: a head, then the rest a
// block at a time.
#pragma once

#include "import/PeerRows.h"

#include <QByteArray>

// Reads the bytes as Load File would, checks the pairs, and checks that where a block ends does
// not change what is read; the rows read.
PeerRows checkKvtmlBytes(const QByteArray& bytes);
