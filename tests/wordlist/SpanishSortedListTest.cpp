// A list's rows sorted in the word list's order and kept in it, as a window shows them.
#include "tests/wordlist/SpanishSortedListTest.h"

#include "tests/support/Fixture.h"

#include "framework/widgets/Listbox.h"
#include "wordlist/SpanishOrder.h"

#include <QAbstractItemModelTester>
#include <QTest>

using namespace Qt::StringLiterals;

// Drives a ListModel through a list box and checks the rows shown after sorting by spanishOrder().
// The tests cover equal keys, rows added to a sorted list, and an edit followed by a new sort. A
// QAbstractItemModelTester watches the model in each test, so a wrong change signal fails the test
// even when the rows come out right.
void SpanishSortedListTest::sortIsStableAndIgnoresCaseAndAccents()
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
    // Árbol and arbol have equal keys, so they must keep the order they were added in, 2 before 4.
    QCOMPARE(rowsOf(*list), (QList<QStringList>{{u"abeja"_s, u"6"_s},
                                                {u"Árbol"_s, u"2"_s},
                                                {u"arbol"_s, u"4"_s},
                                                {u"nube"_s, u"3"_s},
                                                {u"ñu"_s, u"1"_s},
                                                {u"Zorro"_s, u"5"_s}}));

    // The second cells are all different, so descending order is fully fixed: 6 comes first and 1
    // last.
    model.sortBy(1, Qt::DescendingOrder, spanishOrder());
    QCOMPARE(list->Cell(0, 1), u"6"_s);
    QCOMPARE(list->Cell(5, 1), u"1"_s);
}

void SpanishSortedListTest::sortedListTakesNewRowsInPlace_data()
{
    QTest::addColumn<Qt::SortOrder>("order");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("ascending") << Qt::AscendingOrder << QStringList{u"ant"_s, u"Bee 1"_s, u"bee 2"_s, u"bée 3"_s,
                                                                    u"cat"_s, u"ñu"_s,    u"zebra"_s};
    // Descending order turns the keys round but not the rows with equal keys: the three bees still
    // read 1, 2, 3.
    QTest::newRow("descending") << Qt::DescendingOrder << QStringList{u"zebra"_s, u"ñu"_s,    u"cat"_s, u"Bee 1"_s,
                                                                      u"bee 2"_s, u"bée 3"_s, u"ant"_s};
}

void SpanishSortedListTest::sortedListTakesNewRowsInPlace()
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
        // Rows with equal keys show their second cell too, so that their order can be checked: Bee
        // with 1 becomes "Bee 1". Ignoring case does not ignore accents, so bée is named
        // separately.
        shown.append(english.compare(u"bee"_s, Qt::CaseInsensitive) == 0 || english == u"bée"_s
                         ? english + u' ' + list->Cell(row, 1)
                         : english);
    }
    QCOMPARE(shown, expected);
}

void SpanishSortedListTest::resortAfterAnEditAndSelectionFollowsItsRow()
{
    QWidget parent;
    ListModel model(nullptr, 2);
    Listbox* list = makeList(&parent, model);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    addRows(model, {{u"a"_s, u"1"_s}, {u"b"_s, u"2"_s}, {u"c"_s, u"3"_s}, {u"d"_s, u"4"_s}});
    model.sortBy(0, Qt::AscendingOrder, spanishOrder());
    model.setCell(0, 0, u"z"_s);
    // The edit leaves the row where it is, so the list reads z, b, c, d and index 2 selects c.
    // Sorting gives b, c, d, z, and the selection must move with c to index 1.
    list->setListIndex(2);
    model.sortBy(0, Qt::AscendingOrder, spanishOrder());
    QCOMPARE(rowsOf(*list),
             (QList<QStringList>{{u"b"_s, u"2"_s}, {u"c"_s, u"3"_s}, {u"d"_s, u"4"_s}, {u"z"_s, u"1"_s}}));
    QCOMPARE(list->ListIndex(), 1);
}
