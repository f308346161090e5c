// Comma- and semicolon-separated text: Quizlet's export and a spreadsheet's CSV.
#pragma once

#include "import/PeerRows.h"

#include <QByteArrayView>
#include <QStringView>

#include <optional>

class ImportSource;
class TextInputStream;

// The separator of a text that has no TAB anywhere and whose lines are mostly split by commas or
// semicolons; nullopt for any other text. A name ending in ".csv" settles a text whose lines are
// split less often.
std::optional<QChar> csvSeparator(QByteArrayView utf8, QStringView fileName);

// Reads comma- or semicolon-separated rows. Where some field starts with a double quote the fields
// are quoted as spreadsheets quote them; otherwise the text is Quizlet's, which puts no blank after
// its separator while a comma inside a field has one: a line splits at its last comma that no
// blank follows. A first row of only the languages' names is a header.
PeerRows readSeparatedText(TextInputStream& stream, QChar separator);

// Adds Quizlet's card: term and definition apart at the last separator that no blank follows.
void addQuizletCard(PeerRows& rows, QStringView card, QChar separator);

// Load File's readers of the two separators.
bool isCommaSeparated(ImportSource& source);
PeerRows readCommaSeparated(ImportSource& source);
bool isSemicolonSeparated(ImportSource& source);
PeerRows readSemicolonSeparated(ImportSource& source);
