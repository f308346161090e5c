// The Maintenance window's layout and its commands on the rows: add, delete, edit in place,
// clear and the default list.
#include "tests/wordlist/MaintenanceEditingTest.h"

#include "base/DefaultWordList.h"
#include "framework/core/TestSeams.h"
#include "framework/widgets/Dialogs.h"
#include "quiz/Window1.h"
#include "tests/support/Rows.h"
#include "wordlist/Maintenance.h"
#include "wordlist/WordList.h"

#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QWindow>

using namespace Qt::StringLiterals;

// The tests get the Maintenance window from withRows, with the rows each starts from, work its
// buttons and fields as a player would, and compare the list, the row count and the entry fields
// afterwards. What a command will meet, such as a held Shift or the answer to a message, is set
// through TestSeams before the button is pushed, because the push runs the whole command. The edit
// in place is followed further, through the main window's close to the saved preferences file.
void MaintenanceEditingTest::layoutFollowsItsTable_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("place");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("bold");
    // False for the controls placed below the visible area, which is 445 high: SortTable starts at
    // 461 and Wordwell1 at 493.
    QTest::addColumn<bool>("seen");
    QTest::newRow("Wordwell") << u"Wordwell"_s << QRect(18, 36, 550, 169) << u""_s << false << true;
    QTest::newRow("StaticText1") << u"StaticText1"_s << QRect(18, 226, 122, 20) << u"Number of rows:"_s << true << true;
    QTest::newRow("DeleteRow") << u"DeleteRow"_s << QRect(208, 327, 157, 20) << u"Delete Selected Row"_s << true
                               << true;
    QTest::newRow("AddRow") << u"AddRow"_s << QRect(34, 327, 104, 20) << u"Add Row"_s << true << true;
    QTest::newRow("NewWord") << u"NewWord"_s << QRect(18, 288, 267, 22) << u""_s << false << true;
    QTest::newRow("NewDescription") << u"NewDescription"_s << QRect(287, 288, 281, 22) << u""_s << false << true;
    QTest::newRow("SortTable") << u"SortTable"_s << QRect(448, 461, 104, 20) << u"Sort Table"_s << true << false;
    QTest::newRow("StaticText2") << u"StaticText2"_s << QRect(21, 266, 264, 20) << u"Word or Phrase"_s << true << true;
    QTest::newRow("StaticText3") << u"StaticText3"_s << QRect(287, 266, 279, 20) << u"Spanish Translation"_s << true
                                 << true;
    QTest::newRow("LoadFile") << u"LoadFile"_s << QRect(34, 405, 104, 20) << u"Load File"_s << true << true;
    QTest::newRow("SaveFile") << u"SaveFile"_s << QRect(448, 405, 104, 20) << u"Save File"_s << true << true;
    QTest::newRow("ClearTable") << u"ClearTable"_s << QRect(448, 226, 96, 20) << u"Clear Table"_s << true << true;
    QTest::newRow("Wordwell1") << u"Wordwell1"_s << QRect(12, 493, 562, 178) << u""_s << false << false;
    QTest::newRow("UseDefaultList") << u"UseDefaultList"_s << QRect(236, 226, 120, 20) << u"Use Default List"_s << true
                                    << true;
    QTest::newRow("StaticText4") << u"StaticText4"_s << QRect(15, 16, 270, 20) << u"Word or Phrase"_s << true << true;
    QTest::newRow("StaticText5") << u"StaticText5"_s << QRect(287, 16, 265, 20) << u"Spanish Translation"_s << true
                                 << true;
    QTest::newRow("CloseWindow") << u"CloseWindow"_s << QRect(448, 327, 104, 20) << u"Close Window"_s << true << true;
    // The space at the end belongs to the text and is compared with it.
    QTest::newRow("EditField1") << u"EditField1"_s << QRect(135, 366, 317, 22)
                                << u"Unusual characters (f/u/w copy/paste): ’ ¡ ! ¿ ? á é í ñ ó ü "_s << false << true;
}

// Controls are found by object name and their text is read through the property system, so one
// check serves labels, buttons and fields alike. A control without a text property gives an empty
// string.
void MaintenanceEditingTest::layoutFollowsItsTable()
{
    QFETCH(QString, name);
    QFETCH(QRect, place);
    QFETCH(QString, text);
    QFETCH(bool, bold);
    QFETCH(bool, seen);
    Maintenance& maintenance = withRows({});
    QCOMPARE(maintenance.windowTitle(), u"Lexorino Maintenance"_s);
    QCOMPARE(maintenance.centralWidget()->size(), QSize(586, 445));
    // The title bar is not to offer a close button.
    QVERIFY(!maintenance.windowFlags().testFlag(Qt::WindowCloseButtonHint));
    auto* control = maintenance.findChild<QWidget*>(name);
    QVERIFY(control);
    QCOMPARE(control->geometry(), place);
    QCOMPARE(control->font().bold(), bold);
    QCOMPARE(control->font().pixelSize(), 12);
    QCOMPARE(control->property("text").toString(), text);
    QCOMPARE(maintenance.centralWidget()->rect().intersects(control->geometry()), seen);
}

void MaintenanceEditingTest::windowOnlyHidesAndKeepsItsState()
{
    Maintenance& maintenance = withRows({{u"cat"_s, u"gato"_s}, {u"dog"_s, u"perro"_s}});
    QCOMPARE(maintenance.Top(), 70);
    // The half-typed word and the selected row are the state that must outlast both ways of
    // closing below.
    maintenance.NewWord->setText(u"half typed"_s);
    maintenance.Wordwell->setListIndex(1);

    maintenance.windowHandle()->close();
    // A window set to delete itself on closing would go by a deferred delete. Sending those events
    // now makes such a deletion happen before the instance is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(Window::existingInstance<Maintenance>(), &maintenance);
    QVERIFY(!maintenance.isVisible());
    triggerMenuItem(u"MaintenanceShow"_s);
    maintenance.CloseWindow->Push();
    QVERIFY(!maintenance.isVisible());
    triggerMenuItem(u"MaintenanceShow"_s);

    QVERIFY(maintenance.isVisible());
    QCOMPARE(maintenance.Wordwell->ListCount(), 2);
    QCOMPARE(maintenance.NewWord->text(), u"half typed"_s);
    QCOMPARE(maintenance.Wordwell->ListIndex(), 1);
}

// Each row holds the two entry fields, whether Shift is held, and the whole list expected after
// adding to ant, cat and eel.
void MaintenanceEditingTest::addRow_data()
{
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("spanish");
    QTest::addColumn<bool>("shift");
    QTest::addColumn<Rows>("rows");
    const QStringList ant{u"ant"_s, u"hormiga"_s};
    const QStringList cat{u"cat"_s, u"gato"_s};
    const QStringList eel{u"eel"_s, u"anguila"_s};
    QTest::newRow("between its neighbours")
        << u"dog"_s << u"perro"_s << false << Rows{ant, cat, {u"dog"_s, u"perro"_s}, eel};
    QTest::newRow("no Spanish") << u"bee"_s << u""_s << false << Rows{ant, {u"bee"_s, u""_s}, cat, eel};
    // Without English the push is refused: the list stays at its three rows.
    QTest::newRow("no English adds nothing") << u""_s << u"perro"_s << false << Rows{ant, cat, eel};
    QTest::newRow("a duplicate is added") << u"cat"_s << u"gato"_s << false << Rows{ant, cat, cat, eel};
    // By Spanish the order is anguila, gato, hormiga, perro. The whole list is sorted again, so
    // eel moves to the top, and the new row is not merely put in its place.
    QTest::newRow("Shift sorts by Spanish")
        << u"dog"_s << u"perro"_s << true << Rows{eel, cat, ant, {u"dog"_s, u"perro"_s}};
}

void MaintenanceEditingTest::addRow()
{
    QFETCH(QString, english);
    QFETCH(QString, spanish);
    QFETCH(bool, shift);
    QFETCH(Rows, rows);
    Maintenance& maintenance = withRows({{u"ant"_s, u"hormiga"_s}, {u"cat"_s, u"gato"_s}, {u"eel"_s, u"anguila"_s}});
    // A widget has the keyboard focus only in the active window, so the focus check at the end
    // depends on this.
    activate(&maintenance);
    maintenance.NewWord->setText(english);
    maintenance.NewDescription->setText(spanish);
    TestSeams::holdShift(shift);
    // Kept as text because a refused add must leave whatever the count showed, not write a fresh
    // one.
    const QString countBefore = maintenance.NumRows->text();
    maintenance.AddRow->Push();

    QCOMPARE(rowsOf(*maintenance.Wordwell), rows);
    QCOMPARE(maintenance.NumRows->text(), english.isEmpty() ? countBefore : QString::number(rows.size()));
    QCOMPARE(maintenance.NewWord->text(), QString());
    // A refused add leaves the typed Spanish for the player to complete, while a successful one
    // clears both fields.
    QCOMPARE(maintenance.NewDescription->text(), english.isEmpty() ? spanish : QString());
    QVERIFY(!maintenance.AddRow->isDefault());
    if (!english.isEmpty())
        QVERIFY(maintenance.NewWord->hasFocus());
}

// Return goes to whichever button is the default. Typing a new word makes that Add Row, and
// clicking in the list makes it Delete Selected Row.
void MaintenanceEditingTest::returnAddsAfterTypingAndDeletesAfterAClick()
{
    Maintenance& maintenance = withRows({{u"ant"_s, u"hormiga"_s}, {u"cat"_s, u"gato"_s}});
    activate(&maintenance);
    maintenance.NewWord->setFocus();
    QTest::keyClicks(maintenance.NewWord, u"bee"_s);
    QVERIFY(maintenance.AddRow->isDefault());
    QVERIFY(!maintenance.DeleteRow->isDefault());
    QTest::keyClick(maintenance.NewWord, Qt::Key_Return);
    QCOMPARE(rowsOf(*maintenance.Wordwell), (Rows{{u"ant"_s, u"hormiga"_s}, {u"bee"_s, u""_s}, {u"cat"_s, u"gato"_s}}));

    // Clicking the Spanish cell of the first row selects the whole row, so the Return that follows
    // deletes ant.
    clickCell(*maintenance.Wordwell, 0, 1);
    QVERIFY(maintenance.DeleteRow->isDefault());
    QVERIFY(!maintenance.AddRow->isDefault());
    QTest::keyClick(maintenance.Wordwell, Qt::Key_Return);
    QCOMPARE(rowsOf(*maintenance.Wordwell), (Rows{{u"bee"_s, u""_s}, {u"cat"_s, u"gato"_s}}));
    // The default must be gone after the delete, as a second Return could otherwise take another
    // row.
    QVERIFY(!maintenance.DeleteRow->isDefault());
}

void MaintenanceEditingTest::deleteSelectedRow()
{
    Maintenance& maintenance = withRows({{u"ant"_s, u"hormiga"_s}, {u"cat"_s, u"gato"_s}});
    // Nothing is selected yet, so this push must delete nothing.
    maintenance.DeleteRow->Push();
    QCOMPARE(maintenance.Wordwell->ListCount(), 2);
    maintenance.Wordwell->setListIndex(0);
    // No click has made the button the default here, so it is set by hand. The last check then
    // shows that the push itself clears it.
    maintenance.DeleteRow->setDefault(true);
    maintenance.DeleteRow->Push();
    QCOMPARE(rowsOf(*maintenance.Wordwell), (Rows{{u"cat"_s, u"gato"_s}}));
    QCOMPARE(maintenance.NumRows->text(), u"1"_s);
    QVERIFY(!maintenance.DeleteRow->isDefault());
}

void MaintenanceEditingTest::editInPlaceEndsAsItsKeySays_data()
{
    QTest::addColumn<QString>("ending");
    QTest::addColumn<QString>("kept");

    QTest::newRow("Escape restores the cell") << u"escape"_s << u"gato"_s;
    // The letters go in after the second character: ga, xyz, to.
    QTest::newRow("Return keeps the edit") << u"return"_s << u"gaxyzto"_s;
    QTest::newRow("leaving the cell keeps the edit") << u"leave"_s << u"gaxyzto"_s;
}

void MaintenanceEditingTest::editInPlaceEndsAsItsKeySays()
{
    QFETCH(QString, ending);
    QFETCH(QString, kept);
    Maintenance& maintenance = withRows({{u"cat"_s, u"gato"_s}, {u"dog"_s, u"perro"_s}});
    activate(&maintenance);
    Listbox& list = *maintenance.Wordwell;
    // The pointer turns null when the editor is destroyed, which is how the end of the edit is
    // seen below.
    QPointer<QLineEdit> editor = editCell(list, 0, 1);
    QVERIFY(editor);
    // Typed in the middle of the word: the list holds each keystroke at once, and the cursor stays
    // where the player types.
    editor->setCursorPosition(2);
    // Three letters typed from position 2 leave the cursor at 5. Text set back into the field
    // would send it to the end, at 7.
    QTest::keyClicks(editor, u"xyz"_s);
    QCOMPARE(editor->text(), u"gaxyzto"_s);
    QCOMPARE(editor->cursorPosition(), 5);
    QCOMPARE(list.Cell(0, 1), u"gaxyzto"_s);
    // The list already holds gaxyzto by now, so Escape has to put the old word back, not just drop
    // the editor.
    if (ending == u"escape")
        QTest::keyClick(editor, Qt::Key_Escape);
    else if (ending == u"return")
        QTest::keyClick(editor, Qt::Key_Return);
    else
        clickCell(list, 1, 0);

    // Return ends the edit by a queued call; the editor then goes by a deferred delete.
    QCoreApplication::processEvents();
    // processEvents leaves deferred deletes alone, so they are sent explicitly, after the queued
    // call has had its turn to post one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(editor.isNull());
    QCOMPARE(rowsOf(list), (Rows{{u"cat"_s, kept}, {u"dog"_s, u"perro"_s}}));
    // Closing the main window saves the list, so the file is read only after this.
    Window1::instance().windowHandle()->close();
    QCOMPARE(fixture_.readPreferencesFile(u"lexorinomaintenance3.txt"_s), "cat\t" + kept.toUtf8() + "\ndog\tperro\n");
}

void MaintenanceEditingTest::clearTableAsksFirst_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("rowsLeft");
    QTest::addColumn<QString>("count");
    QTest::newRow("Cancel keeps every row") << MsgBoxCancel << 2 << u"2"_s;
    QTest::newRow("OK empties the list") << MsgBoxOK << 0 << u"0"_s;
}

void MaintenanceEditingTest::clearTableAsksFirst()
{
    QFETCH(int, answer);
    QFETCH(int, rowsLeft);
    QFETCH(QString, count);
    Maintenance& maintenance = withRows({{u"ant"_s, u"hormiga"_s}, {u"cat"_s, u"gato"_s}});
    // Written by hand so that there is a known count for Cancel to leave as it is and for OK to
    // replace with 0.
    maintenance.NumRows->setText(u"2"_s);
    TestSeams::answerNextMessage(answer);
    maintenance.ClearTable->Push();
    QCOMPARE(TestSeams::shownMessages(), QStringList{u"Last chance - I'm going to clear the table!"_s});
    QCOMPARE(maintenance.Wordwell->ListCount(), rowsLeft);
    QCOMPARE(maintenance.NumRows->text(), count);
}

void MaintenanceEditingTest::useDefaultListRestoresTheBuiltInRows()
{
    Maintenance& maintenance = withRows({{u"zzz"_s, u"x"_s}});
    maintenance.UseDefaultList->Push();
    // Use Default List shows its count without a separator, while Add Row further down groups the
    // thousands: 1840, then 1,841.
    QCOMPARE(maintenance.NumRows->text(), u"1840"_s);
    Rows builtIn;
    for (const WordPair& pair : defaultWordList())
        builtIn.append({pair.english, pair.spanish});
    QCOMPARE(rowsOf(*maintenance.Wordwell), builtIn);
    QCOMPARE(rowsOf(*maintenance.Wordwell1), builtIn);

    maintenance.NewWord->setText(u"zzz"_s);
    maintenance.AddRow->Push();
    QCOMPARE(maintenance.NumRows->text(), u"1,841"_s);
    // Rows count from 0 and zzz sorts after every built-in word, so it lands at 1840.
    QCOMPARE(maintenance.Wordwell->Cell(1840, 0), u"zzz"_s);
    // With a row added at the end and the first one deleted, the button must still bring back the
    // built-in rows exactly, which shows that edits do not reach the built-in list.
    maintenance.Wordwell->setListIndex(0);
    maintenance.DeleteRow->Push();
    maintenance.UseDefaultList->Push();
    QCOMPARE(rowsOf(*maintenance.Wordwell), builtIn);
}
