// Which column of a file holds the Spanish, judged by the words themselves or by its name.
#include "wordlist/LanguageJudge.h"

#include "wordlist/DefaultWordList.h"

#include <QSet>

#include <algorithm>
#include <array>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

// Tells English from Spanish in two independent ways. readsSpanishFirst runs the cells of sampled
// rows through languageOf, which counts words found in a lexicon built once from the default word
// list, and lets the rows vote on the column order. languageNamed compares a name with fixed
// spellings and needs no lexicon. This limit bounds the number of rows judged, however long the
// file is.
constexpr std::size_t SampledRows = 1000;

// Each word in lower case, made in one string that the next word reuses.
template <typename Visit>
void forEachWord(QStringView text, Visit visit)
{
    QString word;
    qsizetype start = -1;
    // The index runs one past the end, where nothing counts as a letter, so that a word ending the
    // text is visited too.
    for (qsizetype i = 0; i <= text.size(); ++i) {
        const bool letter = i < text.size() && text[i].isLetter();
        if (letter && start < 0)
            start = i;
        if (!letter && start >= 0) {
            word.resize(0);
            word.append(text.sliced(start, i - start));
            word = std::move(word).toLower();
            visit(std::as_const(word));
            start = -1;
        }
    }
}

struct Lexicon
{
    QSet<QString> english;
    QSet<QString> spanish;
};

// The words of the built-in list, each kept only for the language whose side it is on alone.
const Lexicon& builtInLexicon()
{
    static const Lexicon lexicon = [] {
        Lexicon words;
        for (const WordPair& pair : defaultWordList()) {
            forEachWord(pair.english, [&](const QString& word) { words.english.insert(word); });
            forEachWord(pair.spanish, [&](const QString& word) { words.spanish.insert(word); });
        }
        const QSet<QString> shared = QSet<QString>(words.english).intersect(words.spanish);
        words.english.subtract(shared);
        words.spanish.subtract(shared);
        // The articles go in after the subtraction, which would have dropped any that stand on
        // both sides of the list.
        for (const QString& article : {u"el"_s, u"la"_s, u"los"_s, u"las"_s, u"un"_s, u"una"_s}) {
            words.english.remove(article);
            words.spanish.insert(article);
        }
        return words;
    }();
    return lexicon;
}

bool holdsSpanishLetter(QStringView text)
{
    constexpr QStringView letters = u"ñáéíóúü¿¡ÑÁÉÍÓÚÜ";
    for (const QChar c : text) {
        if (letters.contains(c))
            return true;
    }
    return false;
}

Language languageOf(QStringView cell)
{
    const Lexicon& lexicon = builtInLexicon();
    int english = 0;
    // A Spanish letter or mark weighs as much as one known word, however many the cell holds.
    // Equal scores, 0 to 0 included, stay Unknown.
    int spanish = holdsSpanishLetter(cell) ? 1 : 0;
    forEachWord(cell, [&](const QString& word) {
        english += lexicon.english.contains(word) ? 1 : 0;
        spanish += lexicon.spanish.contains(word) ? 1 : 0;
    });
    if (english == spanish)
        return Language::Unknown;
    return english > spanish ? Language::English : Language::Spanish;
}

} // namespace

bool readsSpanishFirst(const std::vector<QString>& cells)
{
    const std::size_t rows = cells.size() / 2;
    // The step is rounded up to keep within the limit: 1000 rows give step 1, while 2500 give 3
    // and so 834 judged rows.
    const std::size_t step = std::max<std::size_t>(1, (rows + SampledRows - 1) / SampledRows);
    int forward = 0;
    int reversed = 0;
    for (std::size_t row = 0; row < rows; row += step) {
        const Language first = languageOf(cells[2 * row]);
        const Language second = languageOf(cells[2 * row + 1]);
        const bool readsForward = first == Language::English || second == Language::Spanish;
        const bool readsReversed = first == Language::Spanish || second == Language::English;
        // A row whose columns point both ways cannot be judged.
        forward += readsForward && !readsReversed ? 1 : 0;
        reversed += readsReversed && !readsForward ? 1 : 0;
    }
    // Spanish first needs three quarters of the rows that could be judged: 3 reversed against 1
    // forward pass (12 >= 12), 2 against 1 do not (8 < 9). With no reversed row, as in an empty
    // file, the answer is false.
    return reversed > 0 && 4 * reversed >= 3 * (forward + reversed);
}

Language languageNamed(QStringView name)
{
    static const std::array<QStringView, 3> english = {u"english", u"inglés", u"ingles"};
    static const std::array<QStringView, 4> spanish = {u"spanish", u"español", u"espanol", u"castellano"};
    // Anything from the first bracket on is dropped, so "Spanish (Mexico)" is compared as
    // "spanish".
    const qsizetype bracket = name.indexOf(u'(');
    const QString word = (bracket < 0 ? name : name.first(bracket)).trimmed().toString().toLower();
    const auto among = [&](const auto& names) {
        return std::find(names.begin(), names.end(), QStringView(word)) != names.end();
    };
    return among(english) ? Language::English : among(spanish) ? Language::Spanish : Language::Unknown;
}
