// The Scores window: its table, the file behind it, clearing, renaming and its life.
#include "tests/scores/GameScoresTest.h"

#include "app/Startup.h"
#include "framework/core/TestSeams.h"
#include "framework/widgets/Dialogs.h"
#include "framework/widgets/Listbox.h"
#include "quiz/Window1.h"
#include "scores/GameScores.h"
#include "scores/HighScoreTable.h"
#include "tests/scores/ScoreEntries.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QLineEdit>
#include <QPointer>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Drives the Scores window of a running program and checks both sides of it: the rows on show and
// the raw bytes of the score file. The path is the same in most tests: write a file into the
// preferences folder, start the program, reach the window by menu or by instance(), act, then
// compare. The file has to be in place before startLexorino(), because the table is read at
// start-up. app_ keeps the program alive until cleanup(), which also runs after a failed check.
const QString FileName = u"lexorinohighscores.txt"_s;
const QString ClearMessage = u"Last chance - I'm going to clear the scores!"_s;

// Exactly ten entries in falling order, so the table is full and nothing is padded or dropped. Ha
// and Io share the score 5. Written as a file, "Ana:50" becomes the line "Ana", TAB, "50", LF.
const QStringList TenPlayers{u"Ana:50"_s, u"Bo:40"_s, u"Cy:30"_s, u"Di:25"_s, u"Ed:20"_s,
                             u"Fe:15"_s,  u"Gu:10"_s, u"Ha:5"_s,  u"Io:5"_s,  u"Jo:1"_s};

QModelIndex cellIndex(const Listbox& list, int row, int column)
{
    return list.model().index(row, column);
}

} // namespace

// The program goes first, while the preferences folder still exists. The fixture then destroys any
// windows left, checks for unscripted dialogs and deletes the folder, so a dialog shown while the
// program goes down still fails the test.
void GameScoresTest::cleanup()
{
    app_.reset();
    fixture_.cleanup();
}

// Opens the window the player's way, through the menu item. A failed check inside activate() or
// triggerMenuItem() leaves only that helper, so callers check for the window themselves.
void GameScoresTest::showScores()
{
    activate(&Window1::instance());
    triggerMenuItem(u"ScoresShowScores"_s);
}

void GameScoresTest::windowMatchesItsTable()
{
    app_ = startLexorino();
    // Made when the player first asks for it.
    QVERIFY(!Window::existingInstance<GameScores>());
    showScores();
    GameScores& scores = GameScores::instance();
    QVERIFY(scores.isVisible());
    QCOMPARE(scores.windowTitle(), u"High Scores"_s);
    QCOMPARE(scores.centralWidget()->size(), QSize(250, 236));
    // Equal minimum and maximum sizes mean the window cannot be resized.
    QCOMPARE(scores.minimumSize(), scores.maximumSize());
    QVERIFY(scores.windowFlags().testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!scores.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!scores.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    // Compares addresses: the window must use the program's default menu bar itself, not a bar
    // with the same items.
    QCOMPARE(&scores.windowMenuBar(), &app_->defaultMenuBar());

    const Listbox& list = *scores.HighScores;
    QCOMPARE(list.objectName(), u"HighScores"_s);
    QCOMPARE(list.geometry(), QRect(20, 20, 210, 158));
    QCOMPARE(list.font().family(), u"Arial"_s);
    QCOMPARE(list.font().pixelSize(), 12);
    QVERIFY(list.horizontalHeader()->isVisible());
    QCOMPARE(list.model().headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(), u"Name"_s);
    QCOMPARE(list.model().headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(), u"Score"_s);
    // Integer arithmetic, rounded down: a viewport 210 wide would give 210 * 65 / 100 = 136.
    QCOMPARE(list.columnWidth(0), list.viewport()->width() * 65 / 100);
    for (int column = 0; column < 2; ++column) {
        const auto alignment =
            list.model().data(cellIndex(list, 0, column), Qt::TextAlignmentRole).value<Qt::Alignment>();
        // The mask drops the vertical part of the alignment, so only the horizontal centring is
        // tested.
        QCOMPARE(alignment & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    }
    // Names can be edited in place, scores cannot; renameInPlaceSavesEachChange() tries the same
    // rule with the mouse.
    QVERIFY(list.model().flags(cellIndex(list, 0, 0)).testFlag(Qt::ItemIsEditable));
    QVERIFY(!list.model().flags(cellIndex(list, 0, 1)).testFlag(Qt::ItemIsEditable));
    QVERIFY(list.showGrid());
    QCOMPARE(list.gridStyle(), Qt::SolidLine);
    QCOMPARE(list.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(list.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(list.selectionMode(), QAbstractItemView::SingleSelection);
    QVERIFY(!list.dragEnabled());
    QCOMPARE(list.horizontalHeader()->sectionResizeMode(0), QHeaderView::Fixed);
    // With no scroll bars every one of the ten rows must be in sight.
    QVERIFY(list.viewport()->rect().contains(list.visualRect(cellIndex(list, 9, 1))));

    const PushButton& clear = *scores.ClearScores;
    QCOMPARE(clear.geometry(), QRect(75, 196, 100, 20));
    QCOMPARE(clear.text(), u"Clear Scores"_s);
    QVERIFY(clear.font().bold());
    QCOMPARE(clear.font().pixelSize(), 12);
    QVERIFY(!clear.isDefault());
    QVERIFY(!clear.isCancel());
}

// No file is written beforehand, so the program has to make it. A default entry is a name of one
// space with the score 0, which differs from a cleared entry, whose name is empty.
void GameScoresTest::firstStartWritesTheDefaultFile()
{
    app_ = startLexorino();
    showScores();
    // existingInstance() is asked rather than instance(), so that the menu item must have made the
    // window.
    GameScores* scores = Window::existingInstance<GameScores>();
    QVERIFY(scores);
    QVERIFY(scores->isVisible());
    QCOMPARE(scores->Left(), 600);
    QCOMPARE(scores->Top(), 70);
    QCOMPARE(fixture_.readPreferencesFile(FileName), QByteArray(" \t0\n").repeated(10));
    QCOMPARE(compactOf(rowsOf(*scores->HighScores)), QStringList(10, u" :0"_s));
}

// "shown" is the table after reading, "saved" the bytes after an explicit save. They differ from
// "file" where reading normalises: the row count, the number of fields, the line ends and the
// byte-order mark.
void GameScoresTest::readsAndRewritesFiles_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QByteArray>("saved");

    // Seven empty rows fill the table up to ten, and each is saved as a lone TAB.
    QTest::newRow("three lines") << QByteArray("Ana\t50\nBo\t40\nCy\t30\n")
                                 << QStringList{u"Ana:50"_s, u"Bo:40"_s, u"Cy:30"_s} + QStringList(7, u":"_s)
                                 << QByteArray("Ana\t50\nBo\t40\nCy\t30\n") + QByteArray("\t\n").repeated(7);
    // Ka and Lu stand on lines eleven and twelve, so they are neither shown nor saved again.
    QTest::newRow("twelve lines") << fileOfEntries(TenPlayers + QStringList{u"Ka:0"_s, u"Lu:0"_s}) << TenPlayers
                                  << fileOfEntries(TenPlayers);
    // The whole line is taken as the name and the score stays empty; saving adds the missing TAB.
    QTest::newRow("a line without a TAB") << fileOfEntries(TenPlayers).replace("Cy\t30", "Cy")
                                          << QStringList(TenPlayers).replaceInStrings(u"Cy:30"_s, u"Cy:"_s)
                                          << fileOfEntries(TenPlayers).replace("Cy\t30", "Cy\t");
    QTest::newRow("a line of three fields")
        << fileOfEntries(TenPlayers).replace("Bo\t40", "Bo\t40\tx") << TenPlayers << fileOfEntries(TenPlayers);
    QTest::newRow("CR LF and a byte-order mark")
        << "\xEF\xBB\xBF" + fileOfEntries(TenPlayers).replace("\n", "\r\n") << TenPlayers << fileOfEntries(TenPlayers);
}

void GameScoresTest::readsAndRewritesFiles()
{
    QFETCH(QByteArray, file);
    QFETCH(QStringList, shown);
    QFETCH(QByteArray, saved);
    fixture_.writePreferencesFile(FileName, file);
    app_ = startLexorino();
    HighScoreTable& table = app_->scores();
    QCOMPARE(compactOf(rowsOf(table.rows())), shown);
    // Compared before save() is called: starting up must leave an existing file byte for byte as
    // it was, even one it would write differently.
    QCOMPARE(fixture_.readPreferencesFile(FileName), file);

    table.save();
    QCOMPARE(fixture_.readPreferencesFile(FileName), saved);
}

void GameScoresTest::clearScores_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QByteArray>("saved");
    // The stored file has CR LF line ends, so any rewrite would show.
    QTest::newRow("Cancel") << 2 << TenPlayers << fileOfEntries(TenPlayers).replace("\n", "\r\n");
    // Clearing empties the names as well, so a line is TAB, "0", LF without the leading space of
    // the default file.
    QTest::newRow("OK") << 1 << QStringList(10, u":0"_s) << QByteArray("\t0\n").repeated(10);
}

void GameScoresTest::clearScores()
{
    QFETCH(int, answer);
    QFETCH(QStringList, shown);
    QFETCH(QByteArray, saved);
    fixture_.writePreferencesFile(FileName, fileOfEntries(TenPlayers).replace("\n", "\r\n"));
    app_ = startLexorino();
    GameScores& scores = GameScores::instance();

    // The answer has to be queued before the button is pushed, because the question comes up
    // during Push(). An unscripted dialog would fail the test in cleanup().
    TestSeams::answerNextMessage(answer);
    scores.ClearScores->Push();
    QCOMPARE(TestSeams::shownMessages(), QStringList{ClearMessage});
    QCOMPARE(compactOf(rowsOf(*scores.HighScores)), shown);
    QCOMPARE(fixture_.readPreferencesFile(FileName), saved);
}

Listbox& GameScoresTest::showTenPlayers()
{
    fixture_.writePreferencesFile(FileName, fileOfEntries(TenPlayers));
    app_ = startLexorino();
    GameScores& scores = GameScores::instance();
    activate(&scores);
    return *scores.HighScores;
}

// "kept" is the name left after the key. By then "Zoe Lee" is already in the file, so Escape has
// to put "Cy" back there too, not just close the editor.
void GameScoresTest::renameInPlaceSavesEachChange_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("kept");

    QTest::newRow("Return keeps the new name") << int(Qt::Key_Return) << u"Zoe Lee"_s;
    QTest::newRow("Escape takes the rename back") << int(Qt::Key_Escape) << u"Cy"_s;
}

void GameScoresTest::renameInPlaceSavesEachChange()
{
    QFETCH(int, key);
    QFETCH(QString, kept);
    Listbox& list = showTenPlayers();
    // editCell() returns null when the double-click opens no editor, which is what the score
    // column must do.
    QVERIFY2(!editCell(list, 2, 1), "scores are not edited in place");

    QLineEdit* editor = editCell(list, 2, 0);
    QVERIFY(editor);
    // With the old name selected, the first key replaces it: "Cy" turns into "Z", and the file
    // must hold "Z:30" before the edit is finished.
    editor->selectAll();
    QTest::keyClicks(editor, u"Z"_s);
    QStringList expected = TenPlayers;
    expected[2] = u"Z:30"_s;
    QCOMPARE(fixture_.readPreferencesFile(FileName), fileOfEntries(expected));

    QTest::keyClicks(editor, u"oe"_s);
    // A TAB pasted into a name would split its line: it becomes a space.
    editor->insert(u"\tLee"_s);
    expected[2] = u"Zoe Lee:30"_s;
    QCOMPARE(fixture_.readPreferencesFile(FileName), fileOfEntries(expected));
    QTest::keyClick(editor, Qt::Key(key));
    expected[2] = kept + u":30"_s;
    QCOMPARE(compactOf(rowsOf(list)), expected);
    QCOMPARE(fixture_.readPreferencesFile(FileName), fileOfEntries(expected));
}

void GameScoresTest::closedWindowRereadsTheFileWhenShownAgain()
{
    fixture_.writePreferencesFile(FileName, fileOfEntries(TenPlayers));
    app_ = startLexorino();
    showScores();
    // The QPointer becomes null by itself when the window is destroyed, so it can be tested after
    // the close without touching a dead object.
    QPointer<GameScores> first = Window::existingInstance<GameScores>();
    QVERIFY(first);
    // Changes the table in memory only. Were closing to save, "unsaved" would turn up in the file.
    app_->scores().rows().setCell(0, 0, u"unsaved"_s);

    first->close();
    QVERIFY(!Window::existingInstance<GameScores>());
    // The window is no longer found straight after close(), but the object itself may go later, so
    // this runs the event loop until it has.
    QTRY_VERIFY(first.isNull());
    // Closing saves nothing.
    QCOMPARE(fixture_.readPreferencesFile(FileName), fileOfEntries(TenPlayers));

    // The file changes while no window is open. The next window must show "Edited:99" in the first
    // row, not "Ana" or the "unsaved" left in memory.
    QStringList edited = TenPlayers;
    edited[0] = u"Edited:99"_s;
    fixture_.writePreferencesFile(FileName, fileOfEntries(edited));
    showScores();
    GameScores* again = Window::existingInstance<GameScores>();
    QVERIFY(again);
    QVERIFY(again->isVisible());
    QCOMPARE(again->Left(), 600);
    QCOMPARE(again->Top(), 70);
    QCOMPARE(compactOf(rowsOf(*again->HighScores)), edited);
}

void GameScoresTest::unusableFileKeepsTheTableInMemory()
{
    // A folder under the file's name makes both reading and writing fail.
    QVERIFY(QDir(fixture_.preferencesFolder()).mkdir(FileName));
    const QString path = fixture_.preferencesFile(FileName);
    app_ = startLexorino();
    // Told once the start-up is done, not while it makes its windows.
    QCOMPARE(TestSeams::shownMessages(), QStringList{});
    // Queued before the event loop runs, since the wait on the next line is what lets the message
    // appear.
    TestSeams::answerNextMessage(MsgBoxOK);
    QTRY_COMPARE(TestSeams::shownMessages().size(), 1);
    QCOMPARE(TestSeams::shownMessages().first(),
             u"Your high scores could not be read from the file \"%1\": it is a folder, not a file. The table starts "
             u"empty, and the file is left as it is until a score is entered, renamed or cleared."_s.arg(path));
    showScores();
    GameScores& scores = GameScores::instance();
    QCOMPARE(compactOf(rowsOf(*scores.HighScores)), QStringList(10, u" :0"_s));

    // Two answers, used in order: the first agrees to clear the scores, the second closes the
    // message that saving failed.
    TestSeams::answerNextMessage(MsgBoxOK);
    TestSeams::answerNextMessage(MsgBoxOK);
    scores.ClearScores->Push();
    QCOMPARE(compactOf(rowsOf(*scores.HighScores)), QStringList(10, u":0"_s));
    // One message for the failed read, one question and one message for the failed save make
    // three.
    QCOMPARE(TestSeams::shownMessages().size(), 3);
    QVERIFY(TestSeams::shownMessages().last().startsWith(
        u"Your high scores could not be saved to the file \"%1\": "_s.arg(path)));
    // A rename saves at every keystroke; the failure is told once.
    ListModel& model = scores.HighScores->model();
    // Two edits stand for two keystrokes. Each tries to save and fails, yet the count of messages
    // has to stay at three.
    QVERIFY(model.setData(model.index(0, 0), u"Ana"_s, Qt::EditRole));
    QVERIFY(model.setData(model.index(0, 0), u"Anabel"_s, Qt::EditRole));
    QCOMPARE(TestSeams::shownMessages().size(), 3);
    // The failed saves must not have replaced the folder with a file.
    QVERIFY(QFileInfo(path).isDir());
}
