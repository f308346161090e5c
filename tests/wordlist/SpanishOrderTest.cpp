// The word list's order of texts: its keys, and a list's rows sorted and kept in it.
#include "tests/wordlist/SpanishOrderTest.h"

#include "tests/support/Fixture.h"

#include "framework/widgets/Listbox.h"
#include "wordlist/SpanishOrder.h"

#include <QAbstractItemModelTester>
#include <QTest>

using namespace Qt::StringLiterals;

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

void SpanishOrderTest::sortIsStableAndIgnoresCaseAndAccents()
{
    QWidget parent;
    ListModel model(nullptr, 2);
    Listbox* list = makeList(&parent, model);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    addRows(model, {{u"ñu"_s, u"1"_s},
                    {u"Árbol"_s, u"2"_s},
                    {u"nube"_s, u"3"_s},
                    {u"arbol"_s, u"4"_s},
                    {u"Zorro"_s, u"5"_s},
                    {u"abeja"_s, u"6"_s}});
    model.sortBy(0, Qt::AscendingOrder, spanishOrder());
    QCOMPARE(rowsOf(*list), (QList<QStringList>{{u"abeja"_s, u"6"_s},
                                                {u"Árbol"_s, u"2"_s},
                                                {u"arbol"_s, u"4"_s},
                                                {u"nube"_s, u"3"_s},
                                                {u"ñu"_s, u"1"_s},
                                                {u"Zorro"_s, u"5"_s}}));

    model.sortBy(1, Qt::DescendingOrder, spanishOrder());
    QCOMPARE(list->Cell(0, 1), u"6"_s);
    QCOMPARE(list->Cell(5, 1), u"1"_s);
}

void SpanishOrderTest::sortedListTakesNewRowsInPlace_data()
{
    QTest::addColumn<Qt::SortOrder>("order");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("ascending") << Qt::AscendingOrder << QStringList{u"ant"_s, u"Bee 1"_s, u"bee 2"_s, u"bée 3"_s,
                                                                    u"cat"_s, u"ñu"_s,    u"zebra"_s};
    QTest::newRow("descending") << Qt::DescendingOrder << QStringList{u"zebra"_s, u"ñu"_s,    u"cat"_s, u"Bee 1"_s,
                                                                      u"bee 2"_s, u"bée 3"_s, u"ant"_s};
}

void SpanishOrderTest::sortedListTakesNewRowsInPlace()
{
    QFETCH(Qt::SortOrder, order);
    QFETCH(QStringList, expected);
    QWidget parent;
    ListModel model(nullptr, 2);
    Listbox* list = makeList(&parent, model);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    addRows(model, {{u"zebra"_s, u"z"_s}, {u"Bee"_s, u"1"_s}, {u"ant"_s, u"a"_s}});
    model.sortBy(0, order, spanishOrder());
    // Rows added to the sorted list go to their places; equal keys keep the order they came in.
    addRows(model, {{u"cat"_s, u"c"_s}, {u"bee"_s, u"2"_s}, {u"ñu"_s, u"ñ"_s}, {u"bée"_s, u"3"_s}});
    model.sortBy(0, order, spanishOrder());
    QStringList shown;
    for (int row = 0; row < list->ListCount(); ++row) {
        const QString english = list->Cell(row, 0);
        shown.append(english.compare(u"bee"_s, Qt::CaseInsensitive) == 0 || english == u"bée"_s
                         ? english + u' ' + list->Cell(row, 1)
                         : english);
    }
    QCOMPARE(shown, expected);
}

void SpanishOrderTest::resortAfterAnEditAndSelectionFollowsItsRow()
{
    QWidget parent;
    ListModel model(nullptr, 2);
    Listbox* list = makeList(&parent, model);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    addRows(model, {{u"a"_s, u"1"_s}, {u"b"_s, u"2"_s}, {u"c"_s, u"3"_s}, {u"d"_s, u"4"_s}});
    model.sortBy(0, Qt::AscendingOrder, spanishOrder());
    model.setCell(0, 0, u"z"_s);
    list->setListIndex(2);
    model.sortBy(0, Qt::AscendingOrder, spanishOrder());
    QCOMPARE(rowsOf(*list),
             (QList<QStringList>{{u"b"_s, u"2"_s}, {u"c"_s, u"3"_s}, {u"d"_s, u"4"_s}, {u"z"_s, u"1"_s}}));
    QCOMPARE(list->ListIndex(), 1);
}
