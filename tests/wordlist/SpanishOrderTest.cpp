// The word list's order of texts: its keys.
#include "tests/wordlist/SpanishOrderTest.h"

#include "wordlist/SpanishOrder.h"

#include <QTest>

using namespace Qt::StringLiterals;

// Checks one order by two routes: spanishSortKey compared with <, and compareSpanishSortKeys on
// the texts themselves. Each data row names a text that must come strictly before another.
// sortKeyOrder tries that pair both ways round, then the first text against itself, which must
// give 0.
void SpanishOrderTest::sortKeyOrder_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::newRow("letter case ignored") << u"alive"_s << u"All Saints’ (November 1)"_s;
    QTest::newRow("prefix first") << u"air"_s << u"air transport"_s;
    QTest::newRow("accent sorts with its letter") << u"árbol"_s << u"azul"_s;
    QTest::newRow("ñ after every n") << u"nz"_s << u"ñ"_s;
    QTest::newRow("ñ before o") << u"ña"_s << u"o"_s;
    QTest::newRow("ü with u") << u"bilingüe"_s << u"bilinguo"_s;
    QTest::newRow("accented capital") << u"Ábaco"_s << u"abad"_s;
    QTest::newRow("letter beyond Latin-1 with its base") << u"zanahoria"_s << u"žz"_s;
    QTest::newRow("ñ after a letter beyond Latin-1") << u"nž"_s << u"ñ"_s;
    QTest::newRow("inverted question mark ignored") << u"¿cómo?"_s << u"¿dónde?"_s;
    QTest::newRow("inverted exclamation mark ignored") << u"gato"_s << u"¡hola!"_s;
}

void SpanishOrderTest::sortKeyIgnoresCaseAndAccents()
{
    // The two texts differ in letter case, in the accents of Á and Ü and in the inverted question
    // mark, none of which may reach the key. The ñ and the closing question mark stand in both.
    QCOMPARE(spanishSortKey(u"ÁRBOL ¿Üñ?"_s), spanishSortKey(u"arbol uñ?"_s));
    QCOMPARE(compareSpanishSortKeys(u"ÁRBOL ¿Üñ?"_s, u"arbol uñ?"_s), 0);
}

void SpanishOrderTest::sortKeyOrder()
{
    QFETCH(QString, before);
    QFETCH(QString, after);
    QVERIFY(spanishSortKey(before) < spanishSortKey(after));
    QVERIFY(!(spanishSortKey(after) < spanishSortKey(before)));
    QVERIFY(compareSpanishSortKeys(before, after) < 0);
    QVERIFY(compareSpanishSortKeys(after, before) > 0);
    QCOMPARE(compareSpanishSortKeys(before, before), 0);
}
