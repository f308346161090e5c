// The built-in default word list's data: size, form, characters, order and fixed rows.
#include "tests/wordlist/DefaultWordListTest.h"

#include "tests/support/FileBytes.h"
#include "wordlist/SpanishOrder.h"

#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

bool allowedCharacter(QChar c)
{
    static const QString extra = u"áéíóúñü¡¿’"_s;
    const char16_t u = c.unicode();
    return (u >= 0x20 && u <= 0x7E && u != u'\'') || extra.contains(c);
}

// Rows fixed to the letter: the first and the last, and one of each form the entries take.
const QList<WordPair>& fixedRowPairs()
{
    static const QList<WordPair> rows{
        {u"ability"_s, u"habilidad"_s},
        {u"accept"_s, u"aceptar"_s},
        {u"active"_s, u"activo/a"_s},
        {u"blond(e)"_s, u"rubio/a"_s},
        {u"yours"_s, u"el/la/los/las tuyo(a)(s)"_s},
        {u"brown (hair, eyes)"_s, u"castaño/a"_s},
        {u"bless you! (after a person sneezes)"_s, u"¡salud!"_s},
        {u"how are you?"_s, u"¿cómo está usted?"_s},
        {u"I’m sorry"_s, u"lo siento"_s},
        {u"Christmas"_s, u"Navidad"_s},
        {u"bilingual"_s, u"bilingüe"_s},
        {u"zero"_s, u"cero"_s},
    };
    return rows;
}

void addPairRows(const QList<WordPair>& rows)
{
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("spanish");
    for (const auto& [english, spanish] : rows)
        QTest::newRow(qPrintable(english)) << english << spanish;
}

// The explanation in parentheses that ends an English text, as "considerate" in "kind
// (considerate)"; empty without one. An optional letter, as in "blond(e)", is no note.
QString noteOf(const QString& english)
{
    static const QRegularExpression note(u" \\(([^)]+)\\)$"_s);
    return note.match(english).captured(1);
}

} // namespace

void DefaultWordListTest::initTestCase()
{
    pairs_ = defaultWordList();
}

void DefaultWordListTest::storedAsOneRowALine()
{
    const QByteArray bytes = builtInWordListBytes();
    QVERIFY(!bytes.startsWith("\xEF\xBB\xBF"));
    QVERIFY(!bytes.contains('\r'));
    QVERIFY(bytes.endsWith('\n'));
    const QList<QByteArray> lines = bytes.chopped(1).split('\n');
    QCOMPARE(lines.size(), 1840);
    for (const QByteArray& line : lines) {
        if (line.count('\t') != 1)
            QFAIL(qPrintable(u"not exactly one TAB: "_s + QString::fromUtf8(line)));
    }
    QCOMPARE(pairs_.size(), 1840);
}

void DefaultWordListTest::everyCellIsFilled()
{
    for (const WordPair& pair : pairs_) {
        if (pair.english.isEmpty() || pair.spanish.isEmpty())
            QFAIL(qPrintable(u"empty cell: "_s + pair.english + u" / "_s + pair.spanish));
    }
}

void DefaultWordListTest::onlyTheListsCharacters()
{
    for (const WordPair& pair : pairs_) {
        for (const QString& cell : {pair.english, pair.spanish}) {
            if (!std::all_of(cell.cbegin(), cell.cend(), allowedCharacter))
                QFAIL(qPrintable(u"character outside the list's set: "_s + cell));
            if (cell != cell.trimmed() || cell.contains(u"  "_s))
                QFAIL(qPrintable(u"stray blanks: ["_s + cell + u']'));
        }
    }
}

void DefaultWordListTest::sortedByEnglish()
{
    for (qsizetype i = 1; i < pairs_.size(); ++i) {
        if (spanishSortKey(pairs_[i].english) < spanishSortKey(pairs_[i - 1].english))
            QFAIL(qPrintable(u"out of order: "_s + pairs_[i - 1].english + u" before "_s + pairs_[i].english));
    }
    const auto at = [this](const QString& english) {
        return std::find_if(pairs_.cbegin(), pairs_.cend(), [&](const WordPair& p) { return p.english == english; });
    };
    QVERIFY(at(u"alive"_s) < at(u"All Saints’ (November 1)"_s));
    QVERIFY(at(u"All Saints’ (November 1)"_s) < at(u"All Souls’ Day"_s));
}

void DefaultWordListTest::fixedRows_data()
{
    addPairRows(fixedRowPairs());
}

void DefaultWordListTest::fixedRows()
{
    verifyPairListed();
}

void DefaultWordListTest::firstAndLastRows()
{
    QCOMPARE(pairs_.first(), (WordPair{u"ability"_s, u"habilidad"_s}));
    QCOMPARE(pairs_.last(), (WordPair{u"zero"_s, u"cero"_s}));
}

void DefaultWordListTest::namedDuplicates()
{
    QCOMPARE(pairs_.count(WordPair{u"among"_s, u"entre"_s}), 2);
    QCOMPARE(pairs_.count(WordPair{u"air transport"_s, u"transporte aéreo"_s}), 1);
    QCOMPARE(pairs_.count(WordPair{u"air transport"_s, u"transporte"_s}), 1);
}

// A note tells apart entries of one word, as "fish (animal)" and "fish (food)". Apart from the
// named duplicates, no English text stands twice, compared as answers are: letter case and
// blanks around it ignored.
void DefaultWordListTest::noOtherEnglishTwice()
{
    QHash<QString, int> counts;
    for (const WordPair& pair : pairs_)
        counts[pair.english.trimmed().toCaseFolded()] += 1;
    QStringList repeated;
    for (const auto& [english, count] : counts.asKeyValueRange()) {
        if (count > 1)
            repeated.append(english);
    }
    repeated.sort();
    QCOMPARE(repeated, (QStringList{u"air transport"_s, u"among"_s}));
}

void DefaultWordListTest::lengthLimits()
{
    qsizetype longestEnglish = 0;
    qsizetype longestSpanish = 0;
    for (const WordPair& pair : pairs_) {
        longestEnglish = std::max(longestEnglish, pair.english.size());
        longestSpanish = std::max(longestSpanish, pair.spanish.size());
    }
    QVERIFY(longestEnglish <= 47);
    QVERIFY(longestSpanish <= 35);
}

void DefaultWordListTest::aboutOneEntryInSixIsAPhrase()
{
    // An explanation in parentheses, as in "brown (hair, eyes)", does not make a phrase.
    static const QRegularExpression explanation(u"\\s*\\([^)]*\\)"_s);
    const auto phrases = std::count_if(pairs_.cbegin(), pairs_.cend(), [](const WordPair& pair) {
        return QString(pair.english).remove(explanation).trimmed().contains(u' ');
    });
    QVERIFY2(phrases * 8 > pairs_.size() && phrases * 5 < pairs_.size(), qPrintable(QString::number(phrases)));
}

// Near-synonyms a learner could mix up: a Spanish text that could fairly be answered with the
// English of another pair either shares that pair's Spanish, so that both English texts are right,
// or a note on the English tells the two apart.
void DefaultWordListTest::nearSynonymRows_data()
{
    addPairRows({
        {u"all (with a noun)"_s, u"todo(a)(s)"_s},
        {u"answer (the phone, a question)"_s, u"contestar"_s},
        {u"beautiful (striking)"_s, u"hermoso/a"_s},
        {u"believe (hold as true)"_s, u"creer"_s},
        {u"café (coffee shop)"_s, u"café"_s},
        {u"cheerful (lively, upbeat)"_s, u"alegre"_s},
        {u"cute (sweet, Latin America)"_s, u"lindo/a"_s},
        {u"everything (pronoun)"_s, u"todo"_s},
        {u"funny (makes you laugh)"_s, u"gracioso/a"_s},
        {u"glad (content, pleased)"_s, u"contento/a"_s},
        {u"handsome (a man)"_s, u"guapo/a"_s},
        {u"happy (in life, lasting)"_s, u"feliz"_s},
        {u"how much does it cost? (price of an item)"_s, u"¿cuánto cuesta?"_s},
        {u"how much is it? (the total, when paying)"_s, u"¿cuánto es?"_s},
        {u"how’s it going? (casual, to anyone)"_s, u"¿qué tal?"_s},
        {u"Indian (from India)"_s, u"indio/a"_s},
        {u"kind (considerate, polite)"_s, u"amable"_s},
        {u"nice (likeable person)"_s, u"simpático/a"_s},
        {u"nice to meet you (a pleasure)"_s, u"mucho gusto"_s},
        {u"pretty (nice-looking, everyday)"_s, u"bonito/a"_s},
        {u"ready (prepared)"_s, u"preparado/a"_s},
        {u"student (one who studies)"_s, u"estudiante"_s},
        {u"think (reflect, use one’s mind)"_s, u"pensar"_s},
    });
}

void DefaultWordListTest::nearSynonymRows()
{
    verifyPairListed();
}

void DefaultWordListTest::nearSynonymsToldApart_data()
{
    QTest::addColumn<QStringList>("english");
    QTest::addColumn<bool>("oneSpanish");
    QTest::newRow("guapo") << QStringList{u"good-looking (person)"_s, u"handsome (a man)"_s} << true;
    QTest::newRow("café") << QStringList{u"coffee"_s, u"café (coffee shop)"_s} << true;
    QTest::newRow("answer") << QStringList{u"answer (the phone, a question)"_s, u"reply (respond)"_s} << false;
    QTest::newRow("happy") << QStringList{u"happy (in life, lasting)"_s, u"glad (content, pleased)"_s,
                                          u"cheerful (lively, upbeat)"_s}
                           << false;
    QTest::newRow("how much") << QStringList{u"how much does it cost? (price of an item)"_s,
                                             u"how much is it? (the total, when paying)"_s}
                              << false;
    QTest::newRow("meeting") << QStringList{u"nice to meet you (a pleasure)"_s, u"pleased to meet you (delighted)"_s}
                             << false;
    QTest::newRow("pupil") << QStringList{u"pupil (of a teacher, a school)"_s, u"student (one who studies)"_s} << false;
    QTest::newRow("listo") << QStringList{u"clever (quick, sharp)"_s, u"ready (prepared)"_s} << false;
    QTest::newRow("beautiful") << QStringList{u"beautiful (striking)"_s, u"pretty (nice-looking, everyday)"_s,
                                              u"lovely (precious)"_s, u"cute (sweet, Latin America)"_s}
                               << false;
    QTest::newRow("fun") << QStringList{u"fun (enjoyable)"_s, u"funny (makes you laugh)"_s} << false;
    QTest::newRow("kind") << QStringList{u"kind (considerate, polite)"_s, u"nice (likeable person)"_s} << false;
    QTest::newRow("how are you") << QStringList{u"how are you?"_s, u"how are you? (informal)"_s,
                                                u"how’s it going? (casual, to anyone)"_s}
                                 << false;
    QTest::newRow("todo") << QStringList{u"all (with a noun)"_s, u"everything (pronoun)"_s} << false;
    QTest::newRow("believe") << QStringList{u"believe (hold as true)"_s, u"think (reflect, use one’s mind)"_s} << false;
}

// Each group is settled one way: one Spanish text for all, so that every English of the group is
// right for it, or a Spanish of its own for each, with a note on every English and no two notes
// alike. Spanish texts compare as answers do, without regard to letter case.
void DefaultWordListTest::nearSynonymsToldApart()
{
    QFETCH(QStringList, english);
    QFETCH(bool, oneSpanish);
    QList<WordPair> group;
    for (const QString& text : english) {
        const auto isText = [&text](const WordPair& pair) { return pair.english == text; };
        QCOMPARE(std::count_if(pairs_.cbegin(), pairs_.cend(), isText), qsizetype(1));
        group.append(*std::find_if(pairs_.cbegin(), pairs_.cend(), isText));
    }
    QStringList spanish;
    QStringList notes;
    for (const WordPair& pair : group) {
        spanish.append(pair.spanish.toCaseFolded());
        // A row kept as it stands may go without a note; the others of its group carry one.
        if (!fixedRowPairs().contains(pair))
            notes.append(noteOf(pair.english).toCaseFolded());
    }
    spanish.removeDuplicates();
    if (oneSpanish) {
        QCOMPARE(spanish.size(), qsizetype(1));
        return;
    }
    QCOMPARE(spanish.size(), group.size());
    QVERIFY2(!notes.contains(QString()), qPrintable(english.join(u" / "_s)));
    QVERIFY2(notes.removeDuplicates() == 0, qPrintable(english.join(u" / "_s)));
}

void DefaultWordListTest::verifyPairListed() const
{
    QFETCH(QString, english);
    QFETCH(QString, spanish);
    QVERIFY(pairs_.contains(WordPair{english, spanish}));
}
