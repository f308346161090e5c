// Which column of a file holds the Spanish, judged by the words themselves or by its name.
#include "import/LanguageJudge.h"

#include "base/DefaultWordList.h"
#include "framework/core/Text.h"

#include <QHash>
#include <QLocale>

#include <algorithm>
#include <array>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

// The most rows judgedSpanishFirst() looks at, so that a long file costs no more than a short one.
constexpr std::size_t SampledRows = 1000;

// Each word in lower case, made in one string that the next word reuses.
template <typename Visit>
void forEachWord(QStringView text, Visit visit)
{
    QString word;
    qsizetype start = -1;
    // The loop runs one step past the end, where letter is false, so that a word ending the text
    // is closed too: in "el gato" the step at 7 visits "gato". The size is tested before text[i]
    // is read.
    for (qsizetype i = 0; i <= text.size(); ++i) {
        const bool letter = i < text.size() && text[i].isLetter();
        if (letter && start < 0)
            start = i;
        if (!letter && start >= 0) {
            word.resize(0);
            word.append(text.sliced(start, i - start));
            word = std::move(word).toLower();
            // The visitor is lent the buffer, whose content changes with the next word; one that
            // needs the word later must copy it, as the lexicon's insert does.
            visit(std::as_const(word));
            start = -1;
        }
    }
}

// Each word of the built-in list and the side it is on; a word on both sides tells nothing.
const QHash<QString, Language>& builtInLexicon()
{
    static const QHash<QString, Language> lexicon = [] {
        QHash<QString, Language> words;
        const auto add = [&words](const QString& word, Language language) {
            const auto found = words.constFind(word);
            if (found == words.cend())
                words.insert(word, language);
            else if (*found != language)
                words.insert(word, Language::Unknown);
        };
        for (const WordPair& pair : defaultWordList()) {
            forEachWord(pair.english, [&](const QString& word) { add(word, Language::English); });
            forEachWord(pair.spanish, [&](const QString& word) { add(word, Language::Spanish); });
        }
        // Added last and with insert, which overwrites: an article counts as Spanish even if the
        // list put the same word on the English side.
        for (const QString& article : {u"el"_s, u"la"_s, u"los"_s, u"las"_s, u"un"_s, u"una"_s})
            words.insert(article, Language::Spanish);
        return words;
    }();
    return lexicon;
}

// The letters beyond ASCII that Spanish writes and English does not.
constexpr QStringView SpanishLetters = u"ñáéíóúüÑÁÉÍÓÚÜ";

bool holdsSpanishLetter(QStringView text)
{
    for (const QChar c : text) {
        if (SpanishLetters.contains(c) || c == u'¿' || c == u'¡')
            return true;
    }
    return false;
}

// A letter of another language: French's è and ç, Turkish's ğ, any letter outside Latin.
bool holdsLetterSpanishNeverWrites(QStringView text)
{
    for (const QChar c : text) {
        if (c.unicode() >= 0x80 && c.isLetter() && !SpanishLetters.contains(c))
            return true;
    }
    return false;
}

// Each known word is a point for its language, and a Spanish letter or mark is one point for
// Spanish, however many there are. With "señal" not in the lexicon, "la señal" scores two for
// Spanish: one for ñ, one for "la".
Language languageOfWords(QStringView cell)
{
    // A foreign letter settles the cell before any counting, as words shared with another
    // language, such as "la" in French, would otherwise make it Spanish.
    if (holdsLetterSpanishNeverWrites(cell))
        return Language::Unknown;
    const QHash<QString, Language>& lexicon = builtInLexicon();
    int english = 0;
    int spanish = holdsSpanishLetter(cell) ? 1 : 0;
    forEachWord(cell, [&](const QString& word) {
        const Language language = lexicon.value(word, Language::Unknown);
        english += language == Language::English ? 1 : 0;
        spanish += language == Language::Spanish ? 1 : 0;
    });
    // This covers a cell with no known word at all, where both counts are 0.
    if (english == spanish)
        return Language::Unknown;
    return english > spanish ? Language::English : Language::Spanish;
}

// A name with what follows an opening bracket left aside, in lower case.
QString nameWithoutBracket(QStringView name)
{
    // "Spanish (Mexico)" becomes "spanish"; a name that opens with its bracket becomes empty.
    const qsizetype bracket = name.indexOf(u'(');
    return (bracket < 0 ? name : name.first(bracket)).trimmed().toString().toLower();
}

NamedLanguage namedLanguage(QLocale::Language language)
{
    if (language == QLocale::English)
        return {Language::English, u"English"_s};
    if (language == QLocale::Spanish)
        return {Language::Spanish, u"Spanish"_s};
    // A third language is Unknown but keeps its name. Callers tell it by that from a column naming
    // no language, whose name is empty, and missingLanguage() can list it.
    return {Language::Unknown, QLocale::languageToString(language)};
}

// Every language by its English name and by its name in its own language, in lower case.
const QHash<QString, QLocale::Language>& languagesByName()
{
    static const QHash<QString, QLocale::Language> names = [] {
        QHash<QString, QLocale::Language> byName;
        for (int language = QLocale::AnyLanguage + 1; language <= QLocale::LastLanguage; ++language) {
            if (language != QLocale::C)
                byName.insert(QLocale::languageToString(QLocale::Language(language)).toLower(),
                              QLocale::Language(language));
        }
        for (const QLocale& locale :
             QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory)) {
            const QString native = locale.nativeLanguageName().toLower();
            // Native names only fill gaps: the English names went in first and win, and among
            // locales the first to bring a name keeps it.
            if (!native.isEmpty() && !byName.contains(native))
                byName.insert(native, locale.language());
        }
        return byName;
    }();
    return names;
}

bool isLanguageCode(QStringView code)
{
    return (code.size() == 2 || code.size() == 3) &&
           std::all_of(code.begin(), code.end(), [](QChar c) { return c.isLetter() && c.unicode() < 0x80; });
}

// Judges rows of cells, rowAt(i) giving the number of the i-th.
template <typename RowAt>
bool judgedSpanishFirst(const std::vector<QString>& cells, std::size_t rows, RowAt rowAt)
{
    // Rounded up, so the sample is spread over the whole file and never exceeds SampledRows: 2500
    // rows give step 3 and 834 rows looked at. Up to 1000 rows, each is judged.
    const std::size_t step = std::max<std::size_t>(1, (rows + SampledRows - 1) / SampledRows);
    int forward = 0;
    int reversed = 0;
    for (std::size_t i = 0; i < rows; i += step) {
        const std::size_t row = rowAt(i);
        // A row with one side tells nothing of which side is which.
        if (cells[2 * row].isEmpty() || cells[2 * row + 1].isEmpty())
            continue;
        const Language first = languageOfWords(cells[2 * row]);
        const Language second = languageOfWords(cells[2 * row + 1]);
        // Spanish first only where the first side is judged Spanish; a row whose sides point both
        // ways counts for neither.
        const bool readsReversed = first == Language::Spanish && second != Language::Spanish;
        // The test leans towards the usual order: an English first side is enough even when the
        // second is unclear, while an unclear first side beside an English second counts for
        // neither.
        const bool readsForward =
            first != Language::Spanish && (first == Language::English || second == Language::Spanish);
        forward += readsForward ? 1 : 0;
        reversed += readsReversed ? 1 : 0;
    }
    // Reversed rows must be at least three quarters of those that count: 3 against 1 passes (12 >=
    // 12), 2 against 1 does not (8 >= 9). Without the first test, a file where no row counts would
    // pass as 0 >= 0.
    return reversed > 0 && 4 * reversed >= 3 * (forward + reversed);
}

} // namespace

bool readsSpanishFirst(const std::vector<QString>& cells)
{
    return judgedSpanishFirst(cells, cells.size() / 2, [](std::size_t i) { return i; });
}

bool readsSpanishFirst(const std::vector<QString>& cells, const std::vector<std::size_t>& rows)
{
    // The rows listed are row numbers, not cell positions; each needs both its cells in the
    // vector, as they are read without a bounds check.
    return judgedSpanishFirst(cells, rows.size(), [&rows](std::size_t i) { return rows[i]; });
}

NamedLanguage languageOfLocale(QStringView locale)
{
    const QStringView trimmed = locale.trimmed();
    qsizetype end = 0;
    // The code ends at the first separator: "es_MX" and "es-419" both give "es".
    while (end < trimmed.size() && !QStringView(u"_-.@").contains(trimmed[end]))
        ++end;
    const QStringView code = trimmed.first(end);
    if (isLanguageCode(code)) {
        const QLocale::Language language = QLocale::codeToLanguage(code.toString().toLower());
        if (language != QLocale::AnyLanguage && language != QLocale::C)
            return namedLanguage(language);
    }
    // What is no known code may be a language written out, so the whole text is tried, not just
    // the part before a separator: "English" is too long for a code but is found by name.
    return languageOfName(trimmed);
}

NamedLanguage languageOfName(QStringView name)
{
    // The game's own spellings come first, as they include ones without accents, such as
    // "espanol".
    if (const Language ours = languageNamed(name); ours != Language::Unknown)
        return namedLanguage(ours == Language::English ? QLocale::English : QLocale::Spanish);
    const QString key = nameWithoutBracket(name);
    if (key.isEmpty())
        return {};
    const auto& byName = languagesByName();
    const auto found = byName.constFind(key);
    return found == byName.cend() ? NamedLanguage{} : namedLanguage(*found);
}

// An empty result means nothing to refuse: either both languages are there or no column names one.
// The KVTML reader stores the result directly as its failure.
QString missingLanguage(const QList<NamedLanguage>& columns)
{
    QStringList held;
    bool english = false;
    bool spanish = false;
    for (const NamedLanguage& column : columns) {
        if (column.name.isEmpty())
            continue;
        // Columns for "en_US" and "en_GB" both bear the name English and are listed once, so
        // held.size() counts languages, not columns.
        if (!held.contains(column.name))
            held.append(column.name);
        english = english || column.language == Language::English;
        spanish = spanish || column.language == Language::Spanish;
    }
    if (held.isEmpty() || (english && spanish))
        return {};
    const QString words = inProse(held) + u" words"_s;
    // The single-language cases must come before the general ones below, which also match them and
    // would word them less plainly.
    if (held.size() == 1 && english)
        return u"it holds English words only, with no Spanish to pair them with"_s;
    if (held.size() == 1 && spanish)
        return u"it holds Spanish words only, with no English to pair them with"_s;
    if (english)
        return u"it holds %1, no Spanish"_s.arg(words);
    if (spanish)
        return u"it holds %1, no English"_s.arg(words);
    // French alone reads "it holds French words only, neither English nor Spanish"; with two or
    // more languages "only" is dropped.
    return u"it holds %1%2, neither English nor Spanish"_s.arg(words, held.size() == 1 ? u" only"_s : QString());
}

Language languageNamed(QStringView name)
{
    static const std::array<QStringView, 3> english = {u"english", u"inglés", u"ingles"};
    static const std::array<QStringView, 4> spanish = {u"spanish", u"español", u"espanol", u"castellano"};
    // The name is lowered before it is compared, so the spellings above must stay in lower case to
    // match.
    const QString word = nameWithoutBracket(name);
    const auto among = [&](const auto& names) {
        return std::find(names.begin(), names.end(), QStringView(word)) != names.end();
    };
    return among(english) ? Language::English : among(spanish) ? Language::Spanish : Language::Unknown;
}
