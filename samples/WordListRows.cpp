// Word-list rows made up for the tests, the benchmarks and the fuzz targets: the same rows for the
// same options, made one at a time straight into the bytes of their lines.
#include "samples/WordListRows.h"

#include "wordlist/SpanishOrder.h"

#include <QString>

#include <algorithm>
#include <array>
#include <random>
#include <string>

namespace {

// UTF-8, as the rows are made as bytes.
using Syllables = std::array<const char*, 14>;
constexpr Syllables englishSyllables{"ba",  "ter",  "son", "light", "ing", "pre",  "work",
                                     "ful", "ness", "re",  "com",   "ly",  "ment", "ver"};
constexpr Syllables spanishSyllables{"ca",  "ción", "ño", "mé", "la", "rí", "dad",
                                     "güe", "to",   "pá", "ma", "ú",  "ne", "é"};

void appendWord(std::mt19937& random, const Syllables& syllables, QByteArray& text)
{
    std::uniform_int_distribution<int> count(1, 4);
    std::uniform_int_distribution<qsizetype> pick(0, qsizetype(syllables.size()) - 1);
    for (int i = count(random); i > 0; --i)
        text.append(syllables[size_t(pick(random))]);
}

// Mostly single words, now and then a phrase of up to six.
void appendPhrase(std::mt19937& random, const Syllables& syllables, QByteArray& text)
{
    std::discrete_distribution<int> words({0, 70, 12, 8, 5, 3, 2});
    for (int i = words(random); i > 0; --i) {
        appendWord(random, syllables, text);
        if (i > 1)
            text.append(' ');
    }
}

// Makes the rows in order, each into the same two buffers.
class RowMaker
{
public:
    explicit RowMaker(RowOptions::Words words) : words_(words) {}

    void make(int row)
    {
        english_.resize(0);
        spanish_.resize(0);
        if (words_ == RowOptions::Words::Numbered) {
            const QByteArray number = QByteArray::number(row).rightJustified(6, '0');
            english_.append("row ").append(number).append(" ñandú");
            spanish_.append("fila ").append(number).append(" canción");
            return;
        }
        // The Spanish is drawn first, and one in 17 is a question.
        const bool question = row % 17 == 0;
        if (question)
            spanish_.append("¿");
        appendPhrase(random_, spanishSyllables, spanish_);
        if (question)
            spanish_.append('?');
        appendPhrase(random_, englishSyllables, english_);
    }

    QByteArrayView english() const { return english_; }
    QByteArrayView spanish() const { return spanish_; }

private:
    RowOptions::Words words_;
    std::mt19937 random_{1840};
    QByteArray english_;
    QByteArray spanish_;
};

// Hands each row's English and Spanish to take, in the order asked for.
template <typename Take>
void forEachRow(const RowOptions& options, Take take)
{
    RowMaker maker(options.words);
    if (!options.sorted) {
        for (int row = 0; row < options.count; ++row) {
            maker.make(row);
            take(maker.english(), maker.spanish());
        }
        return;
    }
    // Each row's key is made once, so that the sort compares bytes: they order the texts as the
    // game does.
    struct Keyed
    {
        std::string key;
        QByteArray english;
        QByteArray spanish;
    };
    std::vector<Keyed> rows;
    rows.reserve(size_t(options.count));
    for (int row = 0; row < options.count; ++row) {
        maker.make(row);
        rows.push_back({spanishSortKey(QString::fromUtf8(maker.english())), maker.english().toByteArray(),
                        maker.spanish().toByteArray()});
    }
    std::stable_sort(rows.begin(), rows.end(), [](const Keyed& a, const Keyed& b) { return a.key < b.key; });
    for (const Keyed& row : rows)
        take(QByteArrayView(row.english), QByteArrayView(row.spanish));
}

} // namespace

QByteArray rowLines(const RowOptions& options, QByteArrayView lineEnd)
{
    QByteArray lines;
    forEachRow(options, [&lines, lineEnd, &options](QByteArrayView english, QByteArrayView spanish) {
        // Numbered rows are all as long as the first, so that they need one block; for others it is a guess.
        if (lines.isEmpty())
            lines.reserve(qsizetype(options.count) * (english.size() + spanish.size() + 1 + lineEnd.size()));
        lines.append(english).append('\t').append(spanish).append(lineEnd);
    });
    return lines;
}

std::vector<WordPair> madeRows(const RowOptions& options)
{
    std::vector<WordPair> rows;
    rows.reserve(size_t(options.count));
    forEachRow(options, [&rows](QByteArrayView english, QByteArrayView spanish) {
        rows.push_back({QString::fromUtf8(english), QString::fromUtf8(spanish)});
    });
    return rows;
}
