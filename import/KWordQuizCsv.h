// KWordQuiz's "CSV", which is TAB-separated despite its name.
#pragma once

#include "import/PeerRows.h"

#include <QStringView>

class ImportSource;
class TextInputStream;

// Whether the text is KWordQuiz's CSV: TAB-separated despite its name, and opened by a title line
// and an author line, whose labels are in the player's language but end in a colon.
bool isKWordQuizCsv(TextInputStream& stream, QStringView fileName);

// Reads KWordQuiz's CSV: its two first lines left out, two columns a row.
PeerRows readKWordQuizCsv(TextInputStream& stream);

// Load File's reader.
bool isKWordQuizCsv(ImportSource& source);
PeerRows readKWordQuizCsv(ImportSource& source);
