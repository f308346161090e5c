// The Maintenance window: its layout and every command on the word list.
#include "tests/wordlist/MaintenanceTest.h"

#include "app/Startup.h"
#include "base/DefaultWordList.h"
#include "framework/core/TestSeams.h"
#include "framework/core/Text.h"
#include "framework/widgets/Dialogs.h"
#include "quiz/Window1.h"
#include "samples/AnkiPackages.h"
#include "tests/support/FileBytes.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/OddFiles.h"
#include "tests/support/Rows.h"
#include "wordlist/Maintenance.h"
#include "wordlist/WordList.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QStyledItemDelegate>
#include <QTest>
#include <QWindow>

using namespace Qt::StringLiterals;

namespace {

// Tests the maintenance window inside a whole started game, with scripted answers in place of real
// dialogs. For each test, init starts the game on an empty word list and cleanup ends it; in
// between, withRows fills the list and opens the window. A test then queues its answers, pushes a
// button or sends keys, and compares the rows, the count label and the messages shown. Some also
// close the main window, since the list is written to the preferences file at the quit. Sample
// files of other programs come from a folder fixed at build time.
QByteArray peerFile(const QString& name)
{
    return readFile(QDir(QStringLiteral(LEXORINO_PEER_FILES)).filePath(name));
}

} // namespace

// Qt Test calls this before each test function and again before each of its data rows, so no case
// sees the list or window state of another.
void MaintenanceTest::init()
{
    fixture_.init();
    // Must come before the start: the game reads this file as it starts, and the tests count on a
    // list that begins with no rows.
    fixture_.writePreferencesFile(u"lexorinomaintenance3.txt"_s, QByteArray());
    app_ = startLexorino();
}

void MaintenanceTest::cleanup()
{
    // The game ends first, while the folder it works in is still there.
    app_.reset();
    fixture_.cleanup();
}

// Appends the rows to the running game's list in the order given, unsorted, and then opens the
// window by its menu item, as a player would. The reference is to the single window instance, so
// it must not be used once the windows are destroyed.
Maintenance& MaintenanceTest::withRows(const QList<QStringList>& rows)
{
    addRows(app_->words().rows(), rows);
    triggerMenuItem(u"MaintenanceShow"_s);
    return Maintenance::instance();
}

// Puts the files that the tests choose in the dialogs into the fixture's preferences folder,
// beside the game's own word list file.
QString MaintenanceTest::documentPath(const QString& name) const
{
    return fixture_.preferencesFile(name);
}

void MaintenanceTest::layoutFollowsItsTable_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("place");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("bold");
    // Whether any part of the control falls inside the window's visible area of 586 × 445; some
    // controls are placed below it on purpose.
    QTest::addColumn<bool>("seen");
    QTest::newRow("Wordwell") << u"Wordwell"_s << QRect(18, 36, 550, 169) << u""_s << false << true;
    QTest::newRow("StaticText1") << u"StaticText1"_s << QRect(18, 226, 122, 20) << u"Number of rows:"_s << true << true;
    QTest::newRow("DeleteRow") << u"DeleteRow"_s << QRect(208, 327, 157, 20) << u"Delete Selected Row"_s << true
                               << true;
    QTest::newRow("AddRow") << u"AddRow"_s << QRect(34, 327, 104, 20) << u"Add Row"_s << true << true;
    QTest::newRow("NewWord") << u"NewWord"_s << QRect(18, 288, 267, 22) << u""_s << false << true;
    QTest::newRow("NewDescription") << u"NewDescription"_s << QRect(287, 288, 281, 22) << u""_s << false << true;
    // Starts at y = 461, below the visible height of 445, so it exists but is not seen.
    QTest::newRow("SortTable") << u"SortTable"_s << QRect(448, 461, 104, 20) << u"Sort Table"_s << true << false;
    QTest::newRow("StaticText2") << u"StaticText2"_s << QRect(21, 266, 264, 20) << u"Word or Phrase"_s << true << true;
    QTest::newRow("StaticText3") << u"StaticText3"_s << QRect(287, 266, 279, 20) << u"Spanish Translation"_s << true
                                 << true;
    QTest::newRow("LoadFile") << u"LoadFile"_s << QRect(34, 405, 104, 20) << u"Load File"_s << true << true;
    QTest::newRow("SaveFile") << u"SaveFile"_s << QRect(448, 405, 104, 20) << u"Save File"_s << true << true;
    QTest::newRow("ClearTable") << u"ClearTable"_s << QRect(448, 226, 96, 20) << u"Clear Table"_s << true << true;
    // A second list, also below the edge at y = 493; it holds the built-in rows once the default
    // list has been used.
    QTest::newRow("Wordwell1") << u"Wordwell1"_s << QRect(12, 493, 562, 178) << u""_s << false << false;
    QTest::newRow("UseDefaultList") << u"UseDefaultList"_s << QRect(236, 226, 120, 20) << u"Use Default List"_s << true
                                    << true;
    QTest::newRow("StaticText4") << u"StaticText4"_s << QRect(15, 16, 270, 20) << u"Word or Phrase"_s << true << true;
    QTest::newRow("StaticText5") << u"StaticText5"_s << QRect(287, 16, 265, 20) << u"Spanish Translation"_s << true
                                 << true;
    QTest::newRow("CloseWindow") << u"CloseWindow"_s << QRect(448, 327, 104, 20) << u"Close Window"_s << true << true;
    QTest::newRow("EditField1") << u"EditField1"_s << QRect(135, 366, 317, 22)
                                << u"Unusual characters (f/u/w copy/paste): ’ ¡ ! ¿ ? á é í ñ ó ü "_s << false << true;
}

void MaintenanceTest::layoutFollowsItsTable()
{
    QFETCH(QString, name);
    QFETCH(QRect, place);
    QFETCH(QString, text);
    QFETCH(bool, bold);
    QFETCH(bool, seen);
    Maintenance& maintenance = withRows({});
    QCOMPARE(maintenance.windowTitle(), u"Lexorino Maintenance"_s);
    QCOMPARE(maintenance.centralWidget()->size(), QSize(586, 445));
    // The title bar must offer no close button.
    QVERIFY(!maintenance.windowFlags().testFlag(Qt::WindowCloseButtonHint));
    // The lookup goes by object name, so every control has to carry its member name as its object
    // name.
    auto* control = maintenance.findChild<QWidget*>(name);
    QVERIFY(control);
    QCOMPARE(control->geometry(), place);
    QCOMPARE(control->font().bold(), bold);
    QCOMPARE(control->font().pixelSize(), 12);
    // Read as a dynamic property so that one line serves labels, buttons, fields and lists; a
    // control with no such property gives an empty string, which matches the empty text in the
    // table.
    QCOMPARE(control->property("text").toString(), text);
    QCOMPARE(maintenance.centralWidget()->rect().intersects(control->geometry()), seen);
}

// Closes the window in both ways, by the window system and by its button, and checks that the
// half-typed word, the rows and the selection are still there when it is shown again.
void MaintenanceTest::windowOnlyHidesAndKeepsItsState()
{
    Maintenance& maintenance = withRows({{u"cat"_s, u"gato"_s}, {u"dog"_s, u"perro"_s}});
    QCOMPARE(maintenance.Top(), 70);
    maintenance.NewWord->setText(u"half typed"_s);
    maintenance.Wordwell->setListIndex(1);

    // Goes through the native window handle, the path that a close request from the desktop takes.
    maintenance.windowHandle()->close();
    // A window set to delete itself on closing would go only when its deferred delete is
    // delivered; delivering it here makes the next check mean something.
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

// Each case adds to the same three rows, which are already in English order, and gives the whole
// list expected afterwards.
void MaintenanceTest::addRow_data()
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
    QTest::newRow("no English adds nothing") << u""_s << u"perro"_s << false << Rows{ant, cat, eel};
    // Rows are not compared for sameness, so the list may hold the same pair twice.
    QTest::newRow("a duplicate is added") << u"cat"_s << u"gato"_s << false << Rows{ant, cat, cat, eel};
    // By Spanish the order is anguila, gato, hormiga, perro, which turns the English order of the
    // first three rows round.
    QTest::newRow("Shift sorts by Spanish")
        << u"dog"_s << u"perro"_s << true << Rows{eel, cat, ant, {u"dog"_s, u"perro"_s}};
}

void MaintenanceTest::addRow()
{
    QFETCH(QString, english);
    QFETCH(QString, spanish);
    QFETCH(bool, shift);
    QFETCH(Rows, rows);
    Maintenance& maintenance = withRows({{u"ant"_s, u"hormiga"_s}, {u"cat"_s, u"gato"_s}, {u"eel"_s, u"anguila"_s}});
    // A widget reports that it has the focus only in the active window, so the window is made
    // active before the focus check at the end.
    activate(&maintenance);
    maintenance.NewWord->setText(english);
    maintenance.NewDescription->setText(spanish);
    TestSeams::holdShift(shift);
    // Opening the window need not have brought the label up to date, so its text is noted rather
    // than assumed.
    const QString countBefore = maintenance.NumRows->text();
    maintenance.AddRow->Push();

    QCOMPARE(rowsOf(*maintenance.Wordwell), rows);
    // With no English the push changes nothing in the list and leaves the count as it was, even if
    // that is not the number of rows.
    QCOMPARE(maintenance.NumRows->text(), english.isEmpty() ? countBefore : QString::number(rows.size()));
    QCOMPARE(maintenance.NewWord->text(), QString());
    // The Spanish typed is kept when the English is missing; only a row really added clears both
    // fields.
    QCOMPARE(maintenance.NewDescription->text(), english.isEmpty() ? spanish : QString());
    QVERIFY(!maintenance.AddRow->isDefault());
    if (!english.isEmpty())
        QVERIFY(maintenance.NewWord->hasFocus());
}

// Return pushes whichever button is the default. Typing makes that Add Row and a click in the list
// makes it Delete Selected Row, so the same key does opposite things after each.
void MaintenanceTest::returnAddsAfterTypingAndDeletesAfterAClick()
{
    Maintenance& maintenance = withRows({{u"ant"_s, u"hormiga"_s}, {u"cat"_s, u"gato"_s}});
    activate(&maintenance);
    maintenance.NewWord->setFocus();
    QTest::keyClicks(maintenance.NewWord, u"bee"_s);
    QVERIFY(maintenance.AddRow->isDefault());
    QVERIFY(!maintenance.DeleteRow->isDefault());
    // Pushes Add Row through the default button, with the Spanish field still empty, so "bee" goes
    // in with an empty second cell.
    QTest::keyClick(maintenance.NewWord, Qt::Key_Return);
    QCOMPARE(rowsOf(*maintenance.Wordwell), (Rows{{u"ant"_s, u"hormiga"_s}, {u"bee"_s, u""_s}, {u"cat"_s, u"gato"_s}}));

    clickCell(*maintenance.Wordwell, 0, 1);
    QVERIFY(maintenance.DeleteRow->isDefault());
    QVERIFY(!maintenance.AddRow->isDefault());
    // Deletes the clicked row, "ant", at index 0.
    QTest::keyClick(maintenance.Wordwell, Qt::Key_Return);
    QCOMPARE(rowsOf(*maintenance.Wordwell), (Rows{{u"bee"_s, u""_s}, {u"cat"_s, u"gato"_s}}));
    // The default is given up after a deletion, so the button does not stay armed for the next
    // Return.
    QVERIFY(!maintenance.DeleteRow->isDefault());
}

void MaintenanceTest::deleteSelectedRow()
{
    Maintenance& maintenance = withRows({{u"ant"_s, u"hormiga"_s}, {u"cat"_s, u"gato"_s}});
    // No row is selected yet, so the push must leave both rows in place.
    maintenance.DeleteRow->Push();
    QCOMPARE(maintenance.Wordwell->ListCount(), 2);
    maintenance.Wordwell->setListIndex(0);
    // Set by hand, as no click in the list has done it here; otherwise the last check would pass
    // without the button having been changed.
    maintenance.DeleteRow->setDefault(true);
    maintenance.DeleteRow->Push();
    QCOMPARE(rowsOf(*maintenance.Wordwell), (Rows{{u"cat"_s, u"gato"_s}}));
    QCOMPARE(maintenance.NumRows->text(), u"1"_s);
    QVERIFY(!maintenance.DeleteRow->isDefault());
}

void MaintenanceTest::editInPlaceEndsAsItsKeySays_data()
{
    QTest::addColumn<QString>("ending");
    // The cell's text after the edit: "xyz" typed after the second letter of "gato" gives
    // "gaxyzto".
    QTest::addColumn<QString>("kept");

    QTest::newRow("Escape restores the cell") << u"escape"_s << u"gato"_s;
    QTest::newRow("Return keeps the edit") << u"return"_s << u"gaxyzto"_s;
    QTest::newRow("leaving the cell keeps the edit") << u"leave"_s << u"gaxyzto"_s;
}

void MaintenanceTest::editInPlaceEndsAsItsKeySays()
{
    QFETCH(QString, ending);
    QFETCH(QString, kept);
    Maintenance& maintenance = withRows({{u"cat"_s, u"gato"_s}, {u"dog"_s, u"perro"_s}});
    activate(&maintenance);
    Listbox& list = *maintenance.Wordwell;
    // The guarded pointer turns null when the editor is deleted, which is how its end is checked
    // further down.
    QPointer<QLineEdit> editor = editCell(list, 0, 1);
    QVERIFY(editor);
    // Typed in the middle of the word: the list holds each keystroke at once, and the cursor stays
    // where the player types.
    editor->setCursorPosition(2);
    QTest::keyClicks(editor, u"xyz"_s);
    QCOMPARE(editor->text(), u"gaxyzto"_s);
    // From position 2, three letters bring the cursor to 5. Writing each keystroke to the list
    // must not reset the field and throw the cursor to the end.
    QCOMPARE(editor->cursorPosition(), 5);
    QCOMPARE(list.Cell(0, 1), u"gaxyzto"_s);
    // The edit is already in the list here, so Escape has to put the old text back, while Return
    // and a click elsewhere have nothing more to store.
    if (ending == u"escape")
        QTest::keyClick(editor, Qt::Key_Escape);
    else if (ending == u"return")
        QTest::keyClick(editor, Qt::Key_Return);
    else
        clickCell(list, 1, 0);

    // Return ends the edit by a queued call; the editor then goes by a deferred delete.
    QCoreApplication::processEvents();
    // Processing events does not by itself deliver deferred deletes sent at this level, so they
    // are asked for by type.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(editor.isNull());
    QCOMPARE(rowsOf(list), (Rows{{u"cat"_s, kept}, {u"dog"_s, u"perro"_s}}));
    // Closing the main window is the quit, which writes the list; the file shows that the edit, or
    // its undoing, reached the stored rows and not just the screen.
    Window1::instance().windowHandle()->close();
    QCOMPARE(fixture_.readPreferencesFile(u"lexorinomaintenance3.txt"_s), "cat\t" + kept.toUtf8() + "\ndog\tperro\n");
}

void MaintenanceTest::clearTableAsksFirst_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("rowsLeft");
    QTest::addColumn<QString>("count");
    QTest::newRow("Cancel keeps every row") << MsgBoxCancel << 2 << u"2"_s;
    QTest::newRow("OK empties the list") << MsgBoxOK << 0 << u"0"_s;
}

void MaintenanceTest::clearTableAsksFirst()
{
    QFETCH(int, answer);
    QFETCH(int, rowsLeft);
    QFETCH(QString, count);
    Maintenance& maintenance = withRows({{u"ant"_s, u"hormiga"_s}, {u"cat"_s, u"gato"_s}});
    // The label is set by hand so that the Cancel case starts from a known text: the rows came in
    // without any command that counts them.
    maintenance.NumRows->setText(u"2"_s);
    TestSeams::answerNextMessage(answer);
    maintenance.ClearTable->Push();
    // The question is asked once, and neither answer brings a second message.
    QCOMPARE(TestSeams::shownMessages(), QStringList{u"Last chance - I'm going to clear the table!"_s});
    QCOMPARE(maintenance.Wordwell->ListCount(), rowsLeft);
    QCOMPARE(maintenance.NumRows->text(), count);
}

void MaintenanceTest::useDefaultListRestoresTheBuiltInRows()
{
    Maintenance& maintenance = withRows({{u"zzz"_s, u"x"_s}});
    maintenance.UseDefaultList->Push();
    // This command shows the number without a thousands separator, unlike Add Row below, which
    // gives "1,841".
    QCOMPARE(maintenance.NumRows->text(), u"1840"_s);
    Rows builtIn;
    for (const WordPair& pair : defaultWordList())
        builtIn.append({pair.english, pair.spanish});
    QCOMPARE(rowsOf(*maintenance.Wordwell), builtIn);
    // The second list, out of sight, receives the same rows.
    QCOMPARE(rowsOf(*maintenance.Wordwell1), builtIn);

    maintenance.NewWord->setText(u"zzz"_s);
    maintenance.AddRow->Push();
    QCOMPARE(maintenance.NumRows->text(), u"1,841"_s);
    // Index 1840 is the last of 1841 rows, as "zzz" sorts after all the built-in ones.
    QCOMPARE(maintenance.Wordwell->Cell(1840, 0), u"zzz"_s);
    maintenance.Wordwell->setListIndex(0);
    maintenance.DeleteRow->Push();
    // One row has been added and one deleted by now; using the default list again must undo both,
    // which shows that edits do not reach the built-in rows.
    maintenance.UseDefaultList->Push();
    QCOMPARE(rowsOf(*maintenance.Wordwell), builtIn);
}

// The content is given as raw bytes, so that encodings and line ends are tested exactly as a file
// would hold them.
void MaintenanceTest::loadFile_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("shift");
    QTest::addColumn<Rows>("rows");
    const Rows sortedByEnglish{{u"child"_s, u"niño"_s}, {u"gnu"_s, u"ñu"_s}, {u"year"_s, u"año"_s}};
    QTest::newRow("UTF-8, sorted by English")
        << QByteArray("gnu\tñu\nyear\taño\nchild\tniño\n") << false << sortedByEnglish;
    QTest::newRow("Shift sorts by Spanish")
        << QByteArray("gnu\tñu\nyear\taño\nchild\tniño\n") << true
        << Rows{{u"year"_s, u"año"_s}, {u"child"_s, u"niño"_s}, {u"gnu"_s, u"ñu"_s}};
    // The mark must not stick to "gnu" as part of the word, nor a carriage return to the end of
    // the Spanish.
    QTest::newRow("CR LF and byte-order mark")
        << QByteArray("\xEF\xBB\xBFgnu\tñu\r\nyear\taño\r\nchild\tniño\r\n") << false << sortedByEnglish;
    QTest::newRow("CR line ends") << QByteArray("gnu\tñu\ryear\taño\rchild\tniño\r") << false << sortedByEnglish;
    // Byte F1 is ñ in Windows-1252. In UTF-8 it would open a four-byte sequence, which the plain
    // letter after it breaks, so the file cannot be taken for UTF-8.
    QTest::newRow("Windows-1252") << QByteArray("gnu\t\xF1u\nyear\ta\xF1o\nchild\tni\xF1o\n") << false
                                  << sortedByEnglish;
    // The length is given because the text holds zero bytes: 2 for the mark and 22 for eleven
    // characters make 24. The literal is split after the mark, as the "c" would otherwise be read
    // as a further hex digit.
    QTest::newRow("UTF-16 with its mark") << QByteArray("\xFF\xFE"
                                                        "c\0h\0i\0l\0d\0\t\0n\0i\0\xF1\0o\0\n\0",
                                                        24)
                                          << false << Rows{{u"child"_s, u"niño"_s}};
    // Reading stops at the first empty line, so the dog row after it is not loaded.
    QTest::newRow("second line empty") << QByteArray("cat\tgato\n\ndog\tperro\n") << false
                                       << Rows{{u"cat"_s, u"gato"_s}};
}

void MaintenanceTest::loadFile()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, shift);
    QFETCH(Rows, rows);
    // The old row must be gone afterwards: a load replaces the list rather than adding to it.
    Maintenance& maintenance = withRows({{u"old"_s, u"viejo"_s}});
    const QString path = documentPath(u"import.txt"_s);
    QVERIFY(writeFile(path, content));
    TestSeams::answerNextFileDialog(path);
    TestSeams::holdShift(shift);
    maintenance.LoadFile->Push();
    QCOMPARE(rowsOf(*maintenance.Wordwell), rows);
    QCOMPARE(maintenance.NumRows->text(), QString::number(rows.size()));
}

// Cancelling the dialog loads nothing, yet the list is still sorted and the label still set.
void MaintenanceTest::loadFileCancelledStillSortsAndCounts()
{
    Rows rows;
    // Filled backwards from 1200 to 1, with numbers padded to four digits so that the order of the
    // text is also the order of the numbers; "word 0001" comes first only if the list was sorted.
    for (int i = 1200; i > 0; --i)
        rows.append({u"word %1"_s.arg(i, 4, 10, QLatin1Char('0')), u"palabra"_s});
    Maintenance& maintenance = withRows(rows);
    TestSeams::answerNextFileDialog(QString());
    maintenance.LoadFile->Push();
    QCOMPARE(maintenance.Wordwell->ListCount(), 1200);
    QCOMPARE(maintenance.Wordwell->Cell(0, 0), u"word 0001"_s);
    // The thousands separator shows that the label was written by this command.
    QCOMPARE(maintenance.NumRows->text(), u"1,200"_s);
}

void MaintenanceTest::refusedFileKeepsTheList_data()
{
    QTest::addColumn<FileKind>("kind");
    QTest::addColumn<QByteArray>("content");
    // The middle of the message, without a full stop, as the message adds its own ending after it.
    QTest::addColumn<QString>("reason");
    const QString noRows = u"it holds no rows, as it is empty or its first line is empty"_s;
    const QString notText = u"it is not a text file, as it holds NUL characters"_s;
    QTest::newRow("empty file") << FileKind::Ordinary << QByteArray() << noRows;
    // Refused outright, whereas an empty line further down only ends the reading: here there are
    // no rows before it.
    QTest::newRow("first line empty") << FileKind::Ordinary << QByteArray("\ncat\tgato\n") << noRows;
    // Once the mark is taken off, the first line is empty, so this counts as no rows and not as a
    // row holding an invisible character.
    QTest::newRow("only byte-order marks") << FileKind::Ordinary << QByteArray("\xEF\xBB\xBF\r\n") << noRows;
    // The length keeps the zero bytes in: 13 characters and the literal's own closing NUL make 14.
    // The split after the first byte keeps the "E" from being read as a hex digit.
    QTest::newRow("program file") << FileKind::Ordinary
                                  << QByteArray("\x7F"
                                                "ELF\x02\x01\x01\0\0\0\tx\n",
                                                14)
                                  << notText;
    // The rows take 6000 × 9 = 54,000 bytes, so the NUL sits well past the start but below 65,536.
    // A check of just the first lines would miss it.
    QTest::newRow("NUL deep in the first 64 KiB")
        << FileKind::Ordinary << QByteArray("cat\tgato\n").repeated(6000) + QByteArray(1, '\0') << notText;
    QTest::newRow("folder") << FileKind::Folder << QByteArray() << u"it is a folder, not a file"_s;
    QTest::newRow("named pipe") << FileKind::Fifo << QByteArray() << u"it is not an ordinary file"_s;
    // Has to be refused by its kind before any reading, as a read to the end would never finish.
    QTest::newRow("link to an endless device")
        << FileKind::EndlessDevice << QByteArray() << u"it is not an ordinary file"_s;
    // Good rows come before the error, and none of them may reach the list: a load takes the whole
    // file or nothing.
    QTest::newRow("read error part-way") << FileKind::FailingRead << QByteArray("cat\tgato\n").repeated(1000)
                                         << u"Input/output error"_s;
    // The XML reader's own reason is one sentence of the message, with no stop of its own.
    QTest::newRow("broken KVTML") << FileKind::Ordinary << QByteArray("<kvtml version=\"2.0\"><entries></kvtml>")
                                  << u"its XML is broken on line 1: Opening and ending tag mismatch"_s;
    // Past its first block, which tells its form, a KVTML file is read as it is parsed.
    QTest::newRow("read error part-way through KVTML")
        << FileKind::FailingRead
        << "<kvtml version=\"2.0\"><entries>" +
               QByteArray("<entry><translation id=\"0\"><text>dog</text></translation></entry>\n").repeated(20000) +
               "</entries></kvtml>"
        << u"Input/output error"_s;
    // Files that name their languages, without English or without Spanish.
    QTest::newRow("KVTML of Spanish words only") << FileKind::Ordinary << peerFile(u"parley_spanish_only.kvtml"_s)
                                                 << u"it holds Spanish words only, with no English to pair them with"_s;
    // The languages are named in the file, so a missing English side is known for certain and no
    // guess is made from the words.
    QTest::newRow("KVTML of Galician words only") << FileKind::Ordinary << peerFile(u"parley_galician_only.kvtml"_s)
                                                  << u"it holds Galician words only, neither English nor Spanish"_s;
    QTest::newRow("KWordQuiz's French and English")
        << FileKind::Ordinary << peerFile(u"kwordquiz_french_english.kvtml"_s)
        << u"it holds French and English words, no Spanish"_s;
    // Version 1 of the format gives the language in the l attribute of each word; the codes "de"
    // and "en" come out as language names in the reason.
    QTest::newRow("KVTML 1 of German and English")
        << FileKind::Ordinary
        << QByteArray("<?xml version=\"1.0\"?>\n<kvtml generator=\"kwordquiz 0.8.0\"><e><o l=\"de\">Hund</o>"
                      "<t l=\"en\">dog</t></e></kvtml>")
        << u"it holds German and English words, no Spanish"_s;
}

void MaintenanceTest::refusedFileKeepsTheList()
{
    QFETCH(FileKind, kind);
    QFETCH(QByteArray, content);
    QFETCH(QString, reason);
    const Rows rows{{u"cat"_s, u"gato"_s}, {u"dog"_s, u"perro"_s}};
    Maintenance& maintenance = withRows(rows);
    const QString path = documentPath(u"chosen"_s);
    // Builds the file, folder, pipe or device of the case under one name without an ending, so the
    // refusal cannot rest on the name.
    makeFile(kind, path, content);
    TestSeams::answerNextFileDialog(path);
    TestSeams::answerNextMessage(MsgBoxOK);
    maintenance.LoadFile->Push();

    // Unlike a cancelled dialog with its sort, a refusal promises an unchanged list; these rows
    // are compared one by one.
    QCOMPARE(rowsOf(*maintenance.Wordwell), rows);
    QCOMPARE(TestSeams::shownMessages(),
             QStringList{u"The file \"%1\" could not be loaded: %2. Your word list is unchanged."_s.arg(path, reason)});
}

// Saves as text under a name with no ending and loads it again. The cells have outer spaces, a
// curly apostrophe, Spanish letters and an empty Spanish side, all of which must come back
// unaltered.
void MaintenanceTest::saveThenLoadGivesTheSameRows()
{
    const Rows rows{{u" leading"_s, u"trailing "_s},
                    {u"¡hola!"_s, u"¿qué tal?"_s},
                    {u"bilingual"_s, u"bilingüe"_s},
                    {u"I’m sorry"_s, u"lo siento"_s},
                    {u"niño"_s, u""_s}};
    Maintenance& maintenance = withRows(rows);
    const QString path = documentPath(u"exported"_s);
    TestSeams::answerNextFileDialog(path);
    maintenance.SaveFile->Push();
    QVERIFY(QFile::exists(path));
    // Emptied so that rows left over from before the save cannot make the comparison pass.
    app_->words().clear();

    TestSeams::answerNextFileDialog(path);
    maintenance.LoadFile->Push();
    // The load sorts, so "bilingual" moves ahead of "¡hola!", whose opening mark does not count in
    // the order.
    QCOMPARE(rowsOf(*maintenance.Wordwell), (Rows{rows[0], rows[2], rows[1], rows[3], rows[4]}));
}

void MaintenanceTest::loadFileOfAnotherProgram_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<bool>("shift");
    QTest::addColumn<Rows>("rows");
    // The whole message, with %1 for the path; an empty text means that the file must load without
    // any message.
    QTest::addColumn<QString>("report");
    // The file has the Spanish first and says enough about itself to be swapped without a
    // question. The order is by the whole English text, so "the book" to "the table" stand
    // together under "the".
    QTest::newRow("Anki") << u"anki_spanish_first.txt"_s << false
                          << Rows{{u"big"_s, u"grande"_s},        {u"small"_s, u"pequeño"_s},
                                  {u"the book"_s, u"el libro"_s}, {u"the cat"_s, u"el gato"_s},
                                  {u"the dog"_s, u"el perro"_s},  {u"the house"_s, u"la casa"_s},
                                  {u"the table"_s, u"la mesa"_s}, {u"to eat"_s, u"comer"_s}}
                          << u"The file \"%1\" was read as an Anki export (Notes in Plain Text): 8 pairs loaded.\n\n"
                             u"Left out:\n• 5 header lines\n• the note type, deck and tags columns\n\nChanged:\n"
                             u"• formatting and sound references taken out of 2 words\n"
                             u"• the columns swapped, as the file has the Spanish first"_s;
    // By Spanish, "comer" comes before "grande"; by English the two rows would be the other way
    // round. The Mexican Spanish column is dropped and named in the report.
    QTest::newRow("Parley, Shift sorts by Spanish")
        << u"parley.kvtml"_s << true << Rows{{u"to eat"_s, u"comer"_s}, {u"big"_s, u"grande"_s}}
        << u"The file \"%1\" was read as a KWordQuiz or Parley file (KVTML): 2 pairs loaded.\n\n"
           u"Left out:\n• the español (México) column\n• 1 row without either word\n"
           u"• 1 row with a word on one side only"_s;
    QTest::newRow("KWordQuiz CSV") << u"kwordquiz.csv"_s << false
                                   << Rows{{u"house"_s, u"casa"_s}, {u"water"_s, u"agua"_s}}
                                   << u"The file \"%1\" was read as a KWordQuiz CSV file: 2 pairs loaded.\n\n"
                                      u"Left out:\n• 2 header lines\n• 1 row without either word\n"
                                      u"• 1 row with a word on one side only"_s;
    QTest::newRow("KVTML 1") << u"kvtml1_languages.kvtml"_s << false
                             << Rows{{u"the cat"_s, u"el gato"_s}, {u"the dog"_s, u"el perro"_s}}
                             << u"The file \"%1\" was read as a KWordQuiz or Parley file (KVTML): 2 pairs loaded.\n\n"
                                u"Left out:\n• the German column\n• 1 row with a word on one side only"_s;
    // Commas inside a phrase must not split it: "hello, how are you?" stays one cell although the
    // comma also parts the columns.
    QTest::newRow("Quizlet, comma export")
        << u"quizlet_comma.txt"_s << false
        << Rows{{u"big"_s, u"grande"_s},
                {u"hello, how are you?"_s, u"hola, ¿qué tal?"_s},
                {u"house"_s, u"casa"_s},
                {u"to look for, to search"_s, u"buscar"_s}}
        << u"The file \"%1\" was read as comma-separated text, as Quizlet and spreadsheets export it: 4 pairs "
           u"loaded.\n\nLeft out:\n• 1 row with a word on one side only"_s;
    // Here the semicolon ends a card, so all three cards must be told apart, and the commas within
    // "to look for, to search" left alone.
    QTest::newRow("Quizlet, a semicolon between cards")
        << u"quizlet_semicolon_cards.txt"_s << false
        << Rows{{u"house"_s, u"casa"_s}, {u"the beach"_s, u"la playa"_s}, {u"to look for, to search"_s, u"buscar"_s}}
        << u"The file \"%1\" was read as Quizlet's export with a semicolon between cards: 3 pairs loaded."_s;
    // Tab-separated rows are the form the game itself writes, so there is nothing to report.
    QTest::newRow("Quizlet, tab export, silently") << u"quizlet_tab.txt"_s << false
                                                   << Rows{{u"big"_s, u"grande"_s},
                                                           {u"house"_s, u"casa"_s},
                                                           {u"the beach"_s, u"la playa"_s},
                                                           {u"to look for, to search"_s, u"buscar"_s}}
                                                   << QString();
}

void MaintenanceTest::loadFileOfAnotherProgram()
{
    QFETCH(QString, fileName);
    QFETCH(bool, shift);
    QFETCH(Rows, rows);
    QFETCH(QString, report);
    Maintenance& maintenance = withRows({{u"old"_s, u"viejo"_s}});
    const QString path = documentPath(fileName);
    // Copied under its own name into the test's folder, so the ending is the one the other program
    // gave it and the sample itself is not opened by the game.
    QVERIFY(writeFile(path, peerFile(fileName)));
    TestSeams::answerNextFileDialog(path);
    // Queued for every case; the silent one simply leaves it unused.
    TestSeams::answerNextMessage(MsgBoxOK);
    TestSeams::holdShift(shift);
    maintenance.LoadFile->Push();

    QCOMPARE(rowsOf(*maintenance.Wordwell), rows);
    QCOMPARE(maintenance.NumRows->text(), QString::number(rows.size()));
    // A second message, or a report where none is expected, fails the comparison, as the whole
    // list of messages is compared.
    QCOMPARE(TestSeams::shownMessages(), report.isEmpty() ? QStringList() : QStringList{report.arg(path)});
}

// A shared deck as AnkiWeb gives it: its notes come in, sorted, and the player is told from where.
void MaintenanceTest::loadFileOfAnAnkiPackage()
{
    MadeCollection deck;
    // Number 7 ties the notes to this note type and number 3 to the deck below; each note lists
    // its fields in the order given here.
    deck.noteTypes = {{7, u"Basic"_s, {u"Front"_s, u"Back"_s, u"Picture"_s}}};
    deck.decks = {{3, u"Spanish Top Words"_s}};
    // The picture is in one note only, and the field is still reported as left out as a whole.
    deck.notes = {{7, {u"el perro"_s, u"the dog"_s, u"<img src=\"dog.jpg\">"_s}, 3},
                  {7, {u"la casa"_s, u"the house"_s, QString()}, 3},
                  {7, {u"grande"_s, u"big"_s, QString()}, 3}};
    Maintenance& maintenance = withRows({{u"old"_s, u"viejo"_s}});
    const QString path = documentPath(u"Spanish_Top_Words.apkg"_s);
    QVERIFY(writeFile(path, currentPackage(deck)));
    TestSeams::answerNextFileDialog(path);
    TestSeams::answerNextMessage(MsgBoxOK);
    maintenance.LoadFile->Push();

    // After the swap the rows are sorted by English, so "big", the last note, comes first.
    QCOMPARE(rowsOf(*maintenance.Wordwell),
             (Rows{{u"big"_s, u"grande"_s}, {u"the dog"_s, u"el perro"_s}, {u"the house"_s, u"la casa"_s}}));
    QCOMPARE(maintenance.NumRows->text(), u"3"_s);
    QCOMPARE(TestSeams::shownMessages(),
             QStringList{u"The file \"%1\" was read as an Anki package, the deck \"Spanish Top Words\": 3 pairs "
                         u"loaded.\n\nTaken:\n• Basic: Back as English and Front as Spanish\n\nLeft out:\n"
                         u"• the Picture field\n• pictures and sounds, which the game does not import\n\nChanged:\n"
                         u"• the fields of Basic swapped, as its notes have the Spanish first"_s.arg(path)});
}

void MaintenanceTest::loadFileWithTheSpanishFirstAsks_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<Rows>("rows");
    // Whether a report follows the question: only a swap changes the file's content and so needs
    // telling.
    QTest::addColumn<bool>("told");
    const Rows asTheyAre{{u"el perro"_s, u"the dog"_s}, {u"la casa"_s, u"the house"_s}, {u"la mesa"_s, u"the table"_s}};
    // Kept as it is, the first column counts as the English, so the rows are sorted by the Spanish
    // words found there.
    QTest::newRow("kept as it is") << int(MessageDialog::Pressed::Action) << asTheyAre << false;
    // Closing the question without choosing has to be harmless, so it leaves the columns alone.
    QTest::newRow("Escape keeps it too") << int(MessageDialog::Pressed::Cancel) << asTheyAre << false;
    QTest::newRow("swapped") << int(MessageDialog::Pressed::Alternate)
                             << Rows{{u"the dog"_s, u"el perro"_s},
                                     {u"the house"_s, u"la casa"_s},
                                     {u"the table"_s, u"la mesa"_s}}
                             << true;
}

void MaintenanceTest::loadFileWithTheSpanishFirstAsks()
{
    QFETCH(int, answer);
    QFETCH(Rows, rows);
    QFETCH(bool, told);
    Maintenance& maintenance = withRows({});
    const QString path = documentPath(u"words.txt"_s);
    // Plain tab-separated text names no languages, so the game can only judge by the words and has
    // to ask. The lines are unsorted, which lets the result show the sort as well.
    QVERIFY(writeFile(path, "la mesa\tthe table\nel perro\tthe dog\nla casa\tthe house\n"));
    TestSeams::answerNextFileDialog(path);
    TestSeams::answerNextMessage(answer);
    // The report comes after the question, so its answer is queued second, and only where a report
    // is due.
    if (told)
        TestSeams::answerNextMessage(MsgBoxOK);
    maintenance.LoadFile->Push();

    QCOMPARE(rowsOf(*maintenance.Wordwell), rows);
    QStringList shown{u"The file \"%1\" seems to hold the Spanish in its first column and the English in its second. "
                      u"Swap the columns, so that the English comes first? Keep the file as it is if its first "
                      u"column is English."_s.arg(path)};
    // Appended after the question, as the comparison also fixes the order of the two messages.
    if (told)
        shown.append(u"The file \"%1\" was read as tab-delimited text: 3 pairs loaded.\n\nChanged:\n"
                     u"• the columns swapped, as the file has the Spanish first"_s.arg(path));
    QCOMPARE(TestSeams::shownMessages(), shown);
}

// The KVTML counterpart of the text round trip: the ending of the name alone selects the format,
// and pairs with empty sides must be kept on both ways.
void MaintenanceTest::kvtmlSavedLoadsBackTheSameList()
{
    const Rows rows{
        {u"book"_s, u""_s}, {u"dog"_s, u"perro"_s}, {u""_s, u"nada"_s}, {u""_s, u""_s}, {u"¡hola!"_s, u"¿qué tal?"_s}};
    Maintenance& maintenance = withRows(rows);
    const QString path = documentPath(u"words.kvtml"_s);
    TestSeams::answerNextFileDialog(path);
    maintenance.SaveFile->Push();
    // The filters of the latest dialog, here the one for saving, read before the load opens
    // another.
    QCOMPARE(TestSeams::fileDialogFilters().last(),
             (QStringList{u"All files (*)"_s, u"Text files (*.txt)"_s, u"KWordQuiz and Parley (*.kvtml)"_s}));
    QVERIFY(readFile(path).startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<kvtml version=\"2.0\">"));
    app_->words().clear();

    TestSeams::answerNextFileDialog(path);
    TestSeams::answerNextMessage(MsgBoxOK);
    maintenance.LoadFile->Push();
    // Rows with empty English come first, in the order they were saved; the rest follow by their
    // words.
    QCOMPARE(rowsOf(*maintenance.Wordwell), (Rows{rows[2], rows[3], rows[0], rows[1], rows[4]}));
    // All five pairs are counted, the wholly empty one included, and nothing is listed as left out
    // or changed.
    QCOMPARE(
        TestSeams::shownMessages(),
        QStringList{u"The file \"%1\" was read as a KWordQuiz or Parley file (KVTML): 5 pairs loaded."_s.arg(path)});
}

// The word list file holds one row to a line with a tab between the cells, so a break or tab
// inside a cell would split the row at the next start. Each such character therefore becomes one
// space on loading, and an empty line inside the cell leaves two spaces.
void MaintenanceTest::fieldWithLineBreaksSurvivesTheQuit_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("cell");
    QTest::newRow("Anki") << u"a.txt"_s
                          << QByteArray("#separator:tab\n#html:false\nbook\t\"un\nlibro\tgordo\n\nviejo\"\n")
                          << u"un libro gordo  viejo"_s;
    // An XML reader turns each CR LF into a single line feed, so the two pairs here give two
    // spaces, not four.
    QTest::newRow("KVTML") << u"a.kvtml"_s
                           << QByteArray(
                                  "<kvtml version=\"2.0\"><identifiers><identifier id=\"0\"><locale>en</locale>"
                                  "</identifier><identifier id=\"1\"><locale>es</locale></identifier></identifiers>"
                                  "<entries><entry><translation id=\"0\"><text>book</text></translation>"
                                  "<translation id=\"1\"><text>un\nlibro\tgordo\r\n\r\nviejo</text></translation>"
                                  "</entry></entries></kvtml>")
                           << u"un libro gordo  viejo"_s;
    // The two lines of title and author are the header and must not be loaded as rows.
    QTest::newRow("KWordQuiz CSV") << u"a.csv"_s
                                   << QByteArray("Title:\tx\nAuthor:\ty\nbook\t\"un\nlibro\tgordo\n\nviejo\"\n")
                                   << u"un libro gordo  viejo"_s;
    QTest::newRow("comma-separated") << u"a.csv"_s << QByteArray("book,\"un\nlibro gordo\n\nviejo\"\n")
                                     << u"un libro gordo  viejo"_s;
}

void MaintenanceTest::fieldWithLineBreaksSurvivesTheQuit()
{
    QFETCH(QString, fileName);
    QFETCH(QByteArray, content);
    QFETCH(QString, cell);
    Maintenance& maintenance = withRows({});
    const QString path = documentPath(fileName);
    QVERIFY(writeFile(path, content));
    TestSeams::answerNextFileDialog(path);
    TestSeams::answerNextMessage(MsgBoxOK);
    maintenance.LoadFile->Push();
    const Rows loaded{{u"book"_s, cell}};
    QCOMPARE(rowsOf(*maintenance.Wordwell), loaded);

    // The first half of the check: the file must hold the row on one line.
    Window1::instance().windowHandle()->close();
    QCOMPARE(fixture_.readPreferencesFile(u"lexorinomaintenance3.txt"_s), "book\t" + cell.toUtf8() + "\n");
    app_.reset();
    // The windows are single instances that outlive the game object, so they are destroyed before
    // a new game starts; otherwise it would meet the old ones.
    Window::destroyAll();
    app_ = startLexorino();
    // Read from the new game's own rows, as no maintenance window has been opened in it.
    QCOMPARE(rowsOf(app_->words().rows()), loaded);
}

void MaintenanceTest::longCellIsPaintedCutAndKeptWhole_data()
{
    QTest::addColumn<qsizetype>("length");
    // Whether an editor opens in the list for a cell of this length.
    QTest::addColumn<bool>("editableInPlace");
    QTest::newRow("longer than is painted") << qsizetype(20'000) << true;
    // One character above the limit, the shortest length that must be refused.
    QTest::newRow("longer than a field holds") << qsizetype(Listbox::EditableCellLimit + 1) << false;
    QTest::newRow("megabytes") << qsizetype(3'000'000) << false;
}

// A file with no line breaks gives one cell of its whole size: the window shows the start of it,
// and the cell is never cut, neither by an edit in place nor by the save at the quit.
void MaintenanceTest::longCellIsPaintedCutAndKeptWhole()
{
    QFETCH(qsizetype, length);
    QFETCH(bool, editableInPlace);
    // The phrase has 12 characters, and one extra repeat makes up for the rounding down: 20,000 /
    // 12 + 1 = 1667 repeats give 20,004 characters, cut back to 20,000.
    const QString cell = u"a long line "_s.repeated(length / 12 + 1).left(length);
    // The two rows are already in English order, so loading does not move them and the file saved
    // at the quit can be compared with this content byte for byte.
    const QByteArray content = cell.toUtf8() + "\tuna línea larga\nbook\tlibro\n";
    const QString path = documentPath(u"long.txt"_s);
    QVERIFY(writeFile(path, content));
    Maintenance& maintenance = withRows({});
    activate(&maintenance);
    TestSeams::answerNextFileDialog(path);
    TestSeams::answerNextMessage(MsgBoxOK);
    maintenance.LoadFile->Push();
    Listbox& list = *maintenance.Wordwell;
    QCOMPARE(list.Cell(0, 0), cell);

    const auto* delegate = qobject_cast<const QStyledItemDelegate*>(list.itemDelegate());
    QVERIFY(delegate);
    // Asks the delegate for the text it would draw, which is where the shortening takes place; the
    // model still hands out the whole cell.
    const QString painted = delegate->displayText(list.model().index(0, 0).data(), QLocale());
    QCOMPARE(painted, cell.left(PaintedTextLimit) + u'…');
    // Grabbing an image forces a real paint of the long cell, so a failure in painting would show
    // here.
    QVERIFY(!maintenance.grab().isNull());
    list.scrollToBottom();
    QVERIFY(!list.viewport()->grab().isNull());
    list.scrollToTop();

    // Counted from here, so that a message from the load does not matter to the check on the edit.
    const qsizetype messagesBefore = TestSeams::shownMessages().size();
    QPointer<QLineEdit> editor = editCell(list, 0, 0);
    if (editableInPlace) {
        QVERIFY(editor);
        QCOMPARE(editor->text(), cell);
        // Ends the edit with nothing changed. The field must hold the entire cell, as it writes
        // its own text back and a shortened one would cut the list.
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents();
    } else {
        // No editor may open; a message gives the length instead, with thousands separators, such
        // as 3,000,000.
        QVERIFY(!editor);
        const QStringList messages = TestSeams::shownMessages();
        QCOMPARE(messages.size(), messagesBefore + 1);
        QVERIFY2(messages.last().startsWith(u"This cell is too long to edit in the list: it holds %1 characters"_s.arg(
                     Format(length, u"###,###,###"_s))),
                 qPrintable(messages.last()));
    }
    QCOMPARE(list.Cell(0, 0), cell);

    Window1::instance().windowHandle()->close();
    // Equal bytes prove that neither the shortened painting nor the edit has reached the stored
    // text.
    QCOMPARE(fixture_.readPreferencesFile(u"lexorinomaintenance3.txt"_s), content);
}

// Covers what a text save writes for a filled list and for an empty one, and that a cancelled
// dialog writes nothing.
void MaintenanceTest::saveWritesRowLinesOnly()
{
    Maintenance& maintenance = withRows({{u"zebra"_s, u"cebra"_s}, {u"ant"_s, u""_s}});
    const QString path = documentPath(u"words.txt"_s);
    TestSeams::answerNextFileDialog(path);
    maintenance.SaveFile->Push();
    QCOMPARE(readFile(path), QByteArray("zebra\tcebra\nant\t\n"));
    // The list on the screen stays unsorted too: a save only reads it.
    QCOMPARE(maintenance.Wordwell->Cell(0, 0), u"zebra"_s);

    // Saving over the file asks first.
    app_->words().clear();
    TestSeams::answerNextFileDialog(path);
    TestSeams::answerNextMessage(MsgBoxOK);
    maintenance.SaveFile->Push();
    // Saving an empty list over the old file leaves zero bytes, so no old row remains after the
    // replacement.
    QCOMPARE(readFile(path), QByteArray());

    TestSeams::answerNextFileDialog(QString());
    maintenance.SaveFile->Push();
    // The pattern would also catch a leftover beginning with the same name, so it covers the
    // earlier saves as well as the cancelled one.
    QCOMPARE(QDir(fixture_.preferencesFolder()).entryList({u"words*"_s}, QDir::Files), QStringList{u"words.txt"_s});
}

void MaintenanceTest::failedSaveFileKeepsTheOldFile_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<FileKind>("kind");
    // In bytes; zero leaves the size unlimited, since the pipe and the folder are refused by their
    // kind.
    QTest::addColumn<rlim_t>("sizeLimit");
    QTest::addColumn<QString>("reason");
    // Smaller than one write: the text reaches the disk only when the file is closed.
    QTest::newRow("size limit below a small list")
        << u"words.txt"_s << FileKind::Ordinary << rlim_t(1024) << u"File too large"_s;
    QTest::newRow("size limit below a small list, as KVTML")
        << u"words.kvtml"_s << FileKind::Ordinary << rlim_t(1024) << u"File too large"_s;
    QTest::newRow("named pipe") << u"words.txt"_s << FileKind::Fifo << rlim_t(0) << u"it is not an ordinary file"_s;
    QTest::newRow("folder") << u"words.kvtml"_s << FileKind::Folder << rlim_t(0) << u"it is a folder, not a file"_s;
}

void MaintenanceTest::failedSaveFileKeepsTheOldFile()
{
    QFETCH(QString, name);
    QFETCH(FileKind, kind);
    QFETCH(rlim_t, sizeLimit);
    QFETCH(QString, reason);
    // Enough rows to pass the limit: ten of 17 bytes and ninety of 19 make 1880 bytes against
    // 1024.
    Rows rows;
    for (int i = 0; i < 100; ++i)
        rows.append({u"word %1"_s.arg(i), u"palabra %1"_s.arg(i)});
    Maintenance& maintenance = withRows(rows);
    const QString path = documentPath(name);
    const QByteArray old("old\tviejo\n");
    makeFile(kind, path, old);
    TestSeams::answerNextFileDialog(path);
    // The first answer agrees to the replacement and the second closes the failure notice; the old
    // file must survive although the player agreed to lose it.
    TestSeams::answerNextMessage(MsgBoxOK);
    TestSeams::answerNextMessage(MsgBoxOK);
    {
        // Held in an optional so that the cases without a limit create none; the block ends its
        // life before the results are read.
        const std::optional<FileSizeLimit> limit =
            sizeLimit > 0 ? std::optional<FileSizeLimit>(std::in_place, sizeLimit) : std::nullopt;
        maintenance.SaveFile->Push();
    }
    QCOMPARE(kindOf(path), kind);
    // The old bytes must be whole, neither emptied nor partly overwritten. A folder or pipe has
    // none to read.
    if (kind == FileKind::Ordinary)
        QCOMPARE(readFile(path), old);
    // The question names the file alone, while the failure gives the full path and the reason.
    QCOMPARE(TestSeams::shownMessages(),
             (QStringList{u"%1 already exists.\nDo you want to replace it?"_s.arg(name),
                          u"The word list could not be saved to the file \"%1\": %2"_s.arg(path, reason)}));
}

void MaintenanceTest::saveDialogGivesTheChosenTypeItsEnding_data()
{
    QTest::addColumn<QStringList>("typed");
    // An empty filter stands for a dialog in which no file type was picked.
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<QList<int>>("answers");
    QTest::addColumn<QString>("written");
    QTest::addColumn<QStringList>("questions");
    const QString kvtml = u"KWordQuiz and Parley (*.kvtml)"_s;
    const QString text = u"Text files (*.txt)"_s;
    const QString replace = u"words.kvtml already exists.\nDo you want to replace it?"_s;
    QTest::newRow("KVTML, no ending typed")
        << QStringList{u"words"_s} << kvtml << QStringList() << QList<int>() << u"words.kvtml"_s << QStringList();
    // An ending that was typed wins over the chosen type, and the file is then written as plain
    // text.
    QTest::newRow("KVTML, another ending typed")
        << QStringList{u"words.txt"_s} << kvtml << QStringList() << QList<int>() << u"words.txt"_s << QStringList();
    QTest::newRow("text files keep the name as typed")
        << QStringList{u"words"_s} << text << QStringList() << QList<int>() << u"words"_s << QStringList();
    QTest::newRow("all files keep the name as typed")
        << QStringList{u"words"_s} << QString() << QStringList() << QList<int>() << u"words"_s << QStringList();
    // The question is of the name written, not of the name typed.
    QTest::newRow("a file of the name typed is not asked about")
        << QStringList{u"words"_s} << kvtml << QStringList{u"words"_s} << QList<int>() << u"words.kvtml"_s
        << QStringList();
    QTest::newRow("KVTML there, replaced") << QStringList{u"words"_s} << kvtml << QStringList{u"words.kvtml"_s}
                                           << QList<int>{MsgBoxOK} << u"words.kvtml"_s << QStringList{replace};
    // After Cancel the dialog returns and takes the second name; "words.kvtml" keeps its old
    // bytes.
    QTest::newRow("KVTML there, kept, another name typed")
        << QStringList{u"words"_s, u"other"_s} << kvtml << QStringList{u"words.kvtml"_s} << QList<int>{MsgBoxCancel}
        << u"other.kvtml"_s << QStringList{replace};
}

void MaintenanceTest::saveDialogGivesTheChosenTypeItsEnding()
{
    QFETCH(QStringList, typed);
    QFETCH(QString, filter);
    QFETCH(QStringList, present);
    QFETCH(QList<int>, answers);
    QFETCH(QString, written);
    QFETCH(QStringList, questions);
    Maintenance& maintenance = withRows({{u"dog"_s, u"perro"_s}});
    const QByteArray old("old\tviejo\n");
    for (const QString& name : present)
        QVERIFY(writeFile(documentPath(name), old));
    // Queued in the order in which the dialogs will open, one name for each.
    for (const QString& name : typed)
        TestSeams::answerNextFileDialog(documentPath(name), filter);
    for (const int answer : answers)
        TestSeams::answerNextMessage(answer);
    maintenance.SaveFile->Push();

    // The questions must match exactly, so a needless one about the typed name fails as surely as
    // a missing one.
    QCOMPARE(TestSeams::shownMessages(), questions);
    QCOMPARE(TestSeams::unscriptedDialogs(), QStringList());
    // The format follows the name written.
    const QByteArray saved = readFile(documentPath(written));
    QCOMPARE(saved.startsWith("<?xml"), written.endsWith(u".kvtml"_s));
    // The row itself has to be in the file, whichever form was written.
    QVERIFY(saved.contains("perro"));
    for (const QString& name : present) {
        // Leaves out the file just saved and checks that every other one is untouched.
        if (name != written)
            QCOMPARE(readFile(documentPath(name)), old);
    }
}
