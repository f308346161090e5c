// Realistic word lists for the benchmarks: accented UTF-8 phrases of one to six words, in four forms.
#include "bench/WordListGenerator.h"

#include "framework/core/Files.h"
#include "samples/AnkiPackages.h"
#include "wordlist/KvtmlWriter.h"
#include "wordlist/SpanishOrder.h"

#include <QFile>
#include <QStringList>

#include <algorithm>
#include <optional>
#include <random>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

const QStringList englishSyllables{u"ba"_s,  u"ter"_s,  u"son"_s, u"light"_s, u"ing"_s, u"pre"_s,  u"work"_s,
                                   u"ful"_s, u"ness"_s, u"re"_s,  u"com"_s,   u"ly"_s,  u"ment"_s, u"ver"_s};
// Eight of the fourteen hold a letter outside ASCII, so the UTF-8 text has more bytes than
// characters.
const QStringList spanishSyllables{u"ca"_s,  u"ción"_s, u"ño"_s, u"mé"_s, u"la"_s, u"rí"_s, u"dad"_s,
                                   u"güe"_s, u"to"_s,   u"pá"_s, u"ma"_s, u"ú"_s,  u"ne"_s, u"é"_s};

// The generator is passed by reference, so each draw moves it on; a copy would give the same word
// again and again.
QString word(std::mt19937& random, const QStringList& syllables)
{
    std::uniform_int_distribution<int> count(1, 4);
    std::uniform_int_distribution<qsizetype> pick(0, syllables.size() - 1);
    QString text;
    for (int i = count(random); i > 0; --i)
        text += syllables[pick(random)];
    return text;
}

// Mostly single words, now and then a phrase of up to six.
QString phrase(std::mt19937& random, const QStringList& syllables)
{
    // The weight's position is the number of words. Zero words has weight 0, so no phrase is
    // empty; the others add up to 100, so 70 in 100 are single words.
    std::discrete_distribution<int> words({0, 70, 12, 8, 5, 3, 2});
    QStringList parts;
    for (int i = words(random); i > 0; --i)
        parts.append(word(random, syllables));
    return parts.join(u' ');
}

// The same pairs on every call, sorted by English.
std::vector<std::pair<QString, QString>> sortedPairs(int rows)
{
    // The fixed seed gives files of different forms the same pairs for the same number of rows.
    std::mt19937 random(1840);
    std::vector<std::pair<QString, QString>> pairs;
    pairs.reserve(size_t(rows));
    for (int i = 0; i < rows; ++i) {
        // Drawn in a statement of its own, before the English: the order of the draws decides
        // which words come out.
        QString spanish = phrase(random, spanishSyllables);
        if (i % 17 == 0)
            spanish = u"¿"_s + spanish + u"?"_s;
        pairs.emplace_back(phrase(random, englishSyllables), spanish);
    }
    // Many rows share an English text, as about one phrase in six is a lone syllable out of
    // fourteen; a stable sort keeps those in the order drawn.
    std::stable_sort(pairs.begin(), pairs.end(),
                     [](const auto& a, const auto& b) { return compareSpanishSortKeys(a.first, b.first) < 0; });
    return pairs;
}

// Anki keeps the formatting its editor made: one field in 11 is bold and one in 25 ends in the
// "&nbsp;" a typed trailing blank becomes, so about one field in eight carries HTML.
QString ankiField(const QString& text, int field)
{
    // Field 11 becomes bold, field 25 gets the blank, and field 0 or 275 gets both, with the blank
    // after the closing tag. The text needs no escaping, as the syllables hold no markup
    // characters.
    QString html = field % 11 == 0 ? u"<b>"_s + text + u"</b>"_s : text;
    if (field % 25 == 0)
        html += u"&nbsp;"_s;
    return html;
}

// Ends the program when closing reports a failure, so no benchmark goes on to measure that file.
void commit(TextOutputStream& stream, const QString& path)
{
    if (const std::optional<QString> failure = stream.Close())
        qFatal("cannot write %s: %s", qPrintable(path), qPrintable(*failure));
}

} // namespace

void writeWordListFile(const QString& path, int rows)
{
    const auto pairs = sortedPairs(rows);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(path));
    // Phrases hold neither tabs nor line ends, so a row is always one line with one tab.
    for (const auto& [english, spanish] : pairs)
        file.write((english + u'\t' + spanish + u'\n').toUtf8());
}

void writeKvtmlFile(const QString& path, int rows)
{
    const auto pairs = sortedPairs(rows);
    TextOutputStream stream(path);
    // The return type is spelled out to hand over a reference into pairs; without it each cell
    // would be copied.
    writeKvtml(stream, rows, [&pairs](int row, int column) -> const QString& {
        const auto& [english, spanish] = pairs[size_t(row)];
        return column == 0 ? english : spanish;
    });
    commit(stream, path);
}

void writeAnkiNotesFile(const QString& path, int rows)
{
    const auto pairs = sortedPairs(rows);
    TextOutputStream stream(path);
    stream.WriteLine(u"#separator:tab"_s);
    stream.WriteLine(u"#html:true"_s);
    stream.WriteLine(u"#tags column:3"_s);
    for (int row = 0; row < rows; ++row) {
        const auto& [english, spanish] = pairs[size_t(row)];
        // Fields are numbered across both columns: field 11 is the Spanish of row 5, field 22 the
        // English of row 11. The third column holds two tags, the lesson running from 1 to 30 and
        // round again.
        stream.WriteLine(ankiField(english, 2 * row) + u'\t' + ankiField(spanish, 2 * row + 1) +
                         u"\tspanish lesson%1"_s.arg(row % 30 + 1));
    }
    commit(stream, path);
}

// Returns the size of the collection before it is packed, not that of the file written.
qint64 writeAnkiPackageFile(const QString& path, int rows)
{
    const auto pairs = sortedPairs(rows);
    MadeCollection collection;
    collection.noteTypes = {{1, u"Basic"_s, {u"Front"_s, u"Back"_s}},
                            {2, u"Basic (Spanish front)"_s, {u"Front"_s, u"Back"_s}},
                            {3, u"Vocabulary"_s, {u"English"_s, u"Spanish"_s, u"Audio"_s}}};
    collection.decks = {{2, u"Spanish lessons"_s}};
    collection.notes.reserve(size_t(rows));
    for (int row = 0; row < rows; ++row) {
        const auto& [english, spanish] = pairs[size_t(row)];
        const QString front = ankiField(english, 2 * row);
        const QString back = ankiField(spanish, 2 * row + 1);
        // Rows take the note types in turn: row 0 type 1, row 1 type 2 with the Spanish first, row
        // 2 type 3 with a third field for the sound.
        const int type = row % 3 + 1;
        QStringList fields = type == 2 ? QStringList{back, front} : QStringList{front, back};
        if (type == 3)
            fields.append(u"[sound:word%1.mp3]"_s.arg(row));
        collection.notes.push_back({type, fields, 2});
    }
    const QByteArray bytes = collectionBytes(collection);
    QFile file(path);
    // QFile buffers what it writes, so a full disk may show only at the flush.
    if (!file.open(QIODevice::WriteOnly) || file.write(currentPackage(bytes)) < 0 || !file.flush())
        qFatal("cannot write %s", qPrintable(path));
    return bytes.size();
}
