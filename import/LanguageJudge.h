// Which column of a file holds the Spanish, judged by the words themselves or by its name.
#pragma once

#include <QString>
#include <QStringView>

#include <vector>

enum class Language { Unknown, English, Spanish };

// The language a column's name names, in English or in Spanish, in any letter case, with what
// follows an opening bracket left aside: "English", "español (España)", "Castellano".
Language languageNamed(QStringView name);

// Whether the rows (cells two to a row) read Spanish first and English second. Up to 1,000 rows
// spread over the list are judged by the words of the built-in list (a word both languages share
// counts for neither), by the letters only Spanish uses and by Spanish articles; a row with an
// empty side is not judged. The rows read so when at least three quarters of those that can be
// judged do: never when no row has both sides.
bool readsSpanishFirst(const std::vector<QString>& cells);
