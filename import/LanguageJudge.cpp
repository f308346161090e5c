// Which column of a file holds the Spanish, judged by the words themselves or by its name.
#include "import/LanguageJudge.h"

#include "base/DefaultWordList.h"

#include <QHash>

#include <algorithm>
#include <array>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

constexpr std::size_t SampledRows = 1000;

// Each word in lower case, made in one string that the next word reuses.
template <typename Visit>
void forEachWord(QStringView text, Visit visit)
{
    QString word;
    qsizetype start = -1;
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
        for (const QString& article : {u"el"_s, u"la"_s, u"los"_s, u"las"_s, u"un"_s, u"una"_s})
            words.insert(article, Language::Spanish);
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

Language languageOfWords(QStringView cell)
{
    const QHash<QString, Language>& lexicon = builtInLexicon();
    int english = 0;
    int spanish = holdsSpanishLetter(cell) ? 1 : 0;
    forEachWord(cell, [&](const QString& word) {
        const Language language = lexicon.value(word, Language::Unknown);
        english += language == Language::English ? 1 : 0;
        spanish += language == Language::Spanish ? 1 : 0;
    });
    if (english == spanish)
        return Language::Unknown;
    return english > spanish ? Language::English : Language::Spanish;
}

} // namespace

bool readsSpanishFirst(const std::vector<QString>& cells)
{
    const std::size_t rows = cells.size() / 2;
    const std::size_t step = std::max<std::size_t>(1, (rows + SampledRows - 1) / SampledRows);
    int forward = 0;
    int reversed = 0;
    for (std::size_t row = 0; row < rows; row += step) {
        // A row with one side tells nothing of which side is which.
        if (cells[2 * row].isEmpty() || cells[2 * row + 1].isEmpty())
            continue;
        const Language first = languageOfWords(cells[2 * row]);
        const Language second = languageOfWords(cells[2 * row + 1]);
        const bool readsForward = first == Language::English || second == Language::Spanish;
        const bool readsReversed = first == Language::Spanish || second == Language::English;
        // A row whose columns point both ways cannot be judged.
        forward += readsForward && !readsReversed ? 1 : 0;
        reversed += readsReversed && !readsForward ? 1 : 0;
    }
    return reversed > 0 && 4 * reversed >= 3 * (forward + reversed);
}

Language languageNamed(QStringView name)
{
    static const std::array<QStringView, 3> english = {u"english", u"inglés", u"ingles"};
    static const std::array<QStringView, 4> spanish = {u"spanish", u"español", u"espanol", u"castellano"};
    const qsizetype bracket = name.indexOf(u'(');
    const QString word = (bracket < 0 ? name : name.first(bracket)).trimmed().toString().toLower();
    const auto among = [&](const auto& names) {
        return std::find(names.begin(), names.end(), QStringView(word)) != names.end();
    };
    return among(english) ? Language::English : among(spanish) ? Language::Spanish : Language::Unknown;
}
