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
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("spanish");
    const QList<std::pair<QString, QString>> rows{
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
    for (const auto& [english, spanish] : rows)
        QTest::newRow(qPrintable(english)) << english << spanish;
}

void DefaultWordListTest::fixedRows()
{
    QFETCH(QString, english);
    QFETCH(QString, spanish);
    QVERIFY(pairs_.contains(WordPair{english, spanish}));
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
