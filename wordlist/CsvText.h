// Comma- and semicolon-separated text (Quizlet's export, a spreadsheet's CSV) and KWordQuiz's CSV.
#pragma once

#include "wordlist/PeerRows.h"

#include <QByteArrayView>
#include <QStringView>

#include <optional>

class TextInputStream;

// The separator of a text that has no TAB anywhere and whose lines are mostly split by commas or
// semicolons; nullopt for any other text. A name ending in ".csv" settles a text whose lines are
// split less often.
std::optional<QChar> commaSeparator(QByteArrayView utf8, QStringView fileName);

// Reads comma- or semicolon-separated rows. Where some field starts with a double quote the fields
// are quoted as spreadsheets quote them; otherwise the text is Quizlet's, which puts no blank after
// its separator while a comma inside a field has one: a line splits at its last comma that no
// blank follows. A first row of only the languages' names is a header.
PeerRows readCommaSeparated(TextInputStream& stream, QChar separator);

// Whether the text is KWordQuiz's CSV: TAB-separated despite its name, and opened by a title line
// and an author line, whose labels are in the player's language but end in a colon.
bool isKWordQuizCsv(TextInputStream& stream, QStringView fileName);

// Reads KWordQuiz's CSV: its two first lines left out, two columns a row.
PeerRows readKWordQuizCsv(TextInputStream& stream);
