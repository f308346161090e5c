// Quizlet's export with a semicolon between cards instead of a line break: every card on one line.
#pragma once

#include "import/PeerRows.h"

class ImportSource;

// Whether the text is one line of at least two cards split by semicolons, each holding a TAB
// between term and definition, or each a comma where the line holds no TAB.
bool isQuizletCards(ImportSource& source);
PeerRows readQuizletCards(ImportSource& source);
