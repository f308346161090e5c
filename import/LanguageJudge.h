// Which column of a file holds the Spanish, judged by the words themselves or by its name.
#pragma once

#include <QList>
#include <QString>
#include <QStringView>

#include <vector>

enum class Language { Unknown, English, Spanish };

// The language a column's name names, in English or in Spanish, in any letter case, with what
// follows an opening bracket left aside: "English", "español (España)", "Castellano".
Language languageNamed(QStringView name);

// The language a file names for a column, as the player reads its name: "French"; an empty name
// where the file names no language.
struct NamedLanguage
{
    Language language = Language::Unknown;
    QString name;
};

// The language a column's label names: a locale ("en_US", "gl") or a language's name in English or
// in its own language ("French", "Deutsch"), English and Spanish also by their Spanish names.
NamedLanguage languageOfLocale(QStringView locale);
// The same from a name alone, which is never read as a locale: a column named "es" names nothing.
NamedLanguage languageOfName(QStringView name);

// Why the named columns give no pair: which languages they hold, and which of English and Spanish
// is missing; empty when both are there.
QString missingLanguage(const QList<NamedLanguage>& columns);

// Whether the rows (cells two to a row) read Spanish first and English second. Up to 1,000 rows
// spread over the list are judged by the words of the built-in list (a word both languages share
// counts for neither), by the letters only Spanish uses and by Spanish articles; a text holding a
// letter Spanish never writes is not Spanish. A row with an empty side is not judged, and a row
// reads Spanish first only when its first side is judged Spanish, so that a column of another
// language never becomes the Spanish one. The rows read so when at least three quarters of those
// that can be judged do: never when no row has both sides.
bool readsSpanishFirst(const std::vector<QString>& cells);
// The same, judged on the rows of cells with the given numbers alone.
bool readsSpanishFirst(const std::vector<QString>& cells, const std::vector<std::size_t>& rows);
