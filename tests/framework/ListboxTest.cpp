// The list control over the model it shows: its rows, in-place editing, and clicks.
#include "tests/framework/ListboxTest.h"

#include "tests/support/Fixture.h"

#include "framework/widgets/Listbox.h"

#include <QAbstractItemModelTester>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

// Changes made to a ListModel are read back through the Listbox built over it, so the checks cover
// what the list shows as well as what the model stores. Edits and clicks travel the other way,
// from the list's cells to the model and to the cellTextChange and cellClick signals. Each test
// builds its own parent widget, model and list and shares nothing with the others. Rows and
// columns count from 0, and a current row of -1 means none.
void ListboxTest::rowsChangeThroughTheModelCorrectly()
{
    QWidget parent;
    ListModel model(nullptr, 2);
    Listbox* list = makeList(&parent, model);
    // Attached while the model is still empty, so the tester watches the signals of the later
    // appends, edits, removal and clear, and turns a broken model rule into a test failure.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(&list->model(), &model);
    addRows(model, {{u"cat"_s, u"gato"_s}, {u"dog"_s, u""_s}});
    model.appendRow(u"house"_s);
    // The single text given to appendRow filled column 0 of the third row, so its second cell is
    // written here, at row 2.
    model.setCell(2, 1, u"casa"_s);
    QCOMPARE(list->ListCount(), 3);
    QCOMPARE(list->Cell(1, 1), QString());

    list->setListIndex(1);
    QCOMPARE(list->ListIndex(), 1);
    // This removes the current row, "dog". The "house" row moves from 2 to 1 and must bring its
    // second cell along.
    model.removeRowAt(1);
    QCOMPARE(rowsOf(*list), (QList<QStringList>{{u"cat"_s, u"gato"_s}, {u"house"_s, u"casa"_s}}));
    list->setListIndex(-1);
    QCOMPARE(list->ListIndex(), -1);

    model.clear();
    QCOMPARE(list->ListCount(), 0);
}

// The list keeps no rows of its own: going, it leaves the model's rows, and a new list shows them.
void ListboxTest::listShowsTheRowsOfItsModel()
{
    // Declared outside the block so that it outlives the first list, which goes with its parent at
    // the closing brace.
    ListModel model(nullptr, 2);
    addRows(model, {{u"cat"_s, u"gato"_s}});
    {
        QWidget parent;
        Listbox* list = makeList(&parent, model);
        list->setColumnType(1, Listbox::Editable);
        QVERIFY(model.setData(model.index(0, 1), u"gata"_s, Qt::EditRole));
    }
    QCOMPARE(model.cell(0, 1), u"gata"_s);
    QWidget parent;
    Listbox* again = makeList(&parent, model);
    QCOMPARE(rowsOf(*again), (QList<QStringList>{{u"cat"_s, u"gata"_s}}));
    // No widths were set, so the two columns split the viewport evenly; the division drops a
    // remainder, so a width of 301 expects 150.
    QCOMPARE(again->columnWidth(0), again->viewport()->width() / 2);
}

void ListboxTest::manyRowsAtOnceAndAfterManyRemovals()
{
    QWidget parent;
    ListModel model(nullptr, 2);
    Listbox* list = makeList(&parent, model);
    // A flat list, row after row: the cells of row i sit at 2 * i and 2 * i + 1, 6000 texts for
    // 3000 rows.
    std::vector<QString> cells;
    for (int i = 0; i < 3000; ++i) {
        cells.push_back(u"word %1"_s.arg(i));
        cells.push_back(u"palabra %1"_s.arg(i));
    }
    model.appendRows(std::move(cells));
    QCOMPARE(list->ListCount(), 3000);
    QCOMPARE(list->Cell(2999, 0), u"word 2999"_s);
    for (int i = 0; i < 2500; ++i)
        model.removeRowAt(0);
    QCOMPARE(list->ListCount(), 500);
    // With 2500 rows taken from the front, old row 2500 is now row 0 and old row 2999 is row 499.
    QCOMPARE(list->Cell(0, 0), u"word 2500"_s);
    QCOMPARE(list->Cell(499, 1), u"palabra 2999"_s);
    model.appendRow(u"last"_s);
    QCOMPARE(list->Cell(500, 0), u"last"_s);
    QCOMPARE(list->Cell(500, 1), QString());
}

void ListboxTest::editableColumnReportsEachChange()
{
    QWidget parent;
    ListModel model(nullptr, 2);
    Listbox* list = makeList(&parent, model);
    addRows(model, {{u"Ana"_s, u"40"_s}});
    list->setColumnType(0, Listbox::Editable);
    QVERIFY(list->model().flags(list->model().index(0, 0)).testFlag(Qt::ItemIsEditable));
    QVERIFY(!list->model().flags(list->model().index(0, 1)).testFlag(Qt::ItemIsEditable));

    // The spy starts after the row is added, so it counts edits alone.
    QSignalSpy changes(list, &Listbox::cellTextChange);
    QVERIFY(list->model().setData(list->model().index(0, 0), u"Anita"_s, Qt::EditRole));
    // Writing the same text again still succeeds but must not be reported, hence one change for
    // two calls.
    QVERIFY(list->model().setData(list->model().index(0, 0), u"Anita"_s, Qt::EditRole));
    QCOMPARE(changes.count(), 1);
    QCOMPARE(changes.first(), (QVariantList{0, 0}));
    QCOMPARE(list->Cell(0, 0), u"Anita"_s);
}

void ListboxTest::cellEditorKeepsTextOnOneLine()
{
    QWidget parent;
    parent.resize(300, 200);
    ListModel model(nullptr, 2);
    Listbox* list = makeList(&parent, model);
    addRows(model, {{u"cat"_s, u"gato"_s}});
    list->setColumnType(1, Listbox::Editable);
    parent.show();
    QSignalSpy changes(list, &Listbox::cellTextChange);
    list->edit(list->model().index(0, 1));
    // Item views make their cell editors children of the viewport, so the search starts there.
    auto* editor = list->viewport()->findChild<QLineEdit*>();
    QVERIFY(editor);
    editor->selectAll();
    editor->insert(u"el\tgato\nnegro"_s);
    QTest::keyClicks(editor, u"!"_s);
    // Read while the editor is still open: the text must reach the model without Enter or a loss
    // of focus, with the tab and the line break each turned into a space.
    QCOMPARE(list->Cell(0, 1), u"el gato negro!"_s);
    QVERIFY(changes.count() >= 1);
}

void ListboxTest::clickReportsTheCell()
{
    QWidget parent;
    parent.resize(300, 200);
    ListModel model(nullptr, 2);
    Listbox* list = makeList(&parent, model);
    addRows(model, {{u"cat"_s, u"gato"_s}, {u"dog"_s, u"perro"_s}});
    parent.show();
    QSignalSpy clicks(list, &Listbox::cellClick);
    // visualRect answers in viewport coordinates, so the click goes to the viewport and not to the
    // list itself.
    const QRect cell = list->visualRect(list->model().index(1, 1));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, cell.center());
    QCOMPARE(clicks.count(), 1);
    QCOMPARE(clicks.first(), (QVariantList{1, 1}));
    QCOMPARE(list->ListIndex(), 1);
}
