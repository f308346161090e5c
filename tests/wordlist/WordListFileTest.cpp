// The word-list file: read at start-up, written at quit, and the fallbacks around it.
#include "tests/wordlist/WordListFileTest.h"

#include "app/Startup.h"
#include "framework/core/TestSeams.h"
#include "framework/widgets/Dialogs.h"
#include "quiz/Window1.h"
#include "tests/support/FileBytes.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/OddFiles.h"
#include "tests/support/Rows.h"
#include "wordlist/Maintenance.h"
#include "wordlist/WordList.h"

#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <QWindow>

using namespace Qt::StringLiterals;

namespace {

// Runs the whole program against a word-list file placed in the fixture's preferences folder. A
// test writes the file or leaves it out, starts the program into app_, looks at the list or the
// Maintenance window, and closes the main window to have the list saved. It then compares the
// file's bytes. Answers to message boxes are set through TestSeams before the step that shows
// them.
const QString FileName = u"lexorinomaintenance3.txt"_s;

} // namespace

void WordListFileTest::cleanup()
{
    // The program goes first, so that it never outlives the fixture it runs in.
    app_.reset();
    fixture_.cleanup();
}

void WordListFileTest::missingFileGivesTheDefaultListAndQuitWritesIt()
{
    app_ = startLexorino();
    QCOMPARE(app_->words().count(), 1840);
    // This has to be asked before the menu item is chosen, since that brings the window up.
    QVERIFY(!Window::existingInstance<Maintenance>());
    triggerMenuItem(u"MaintenanceShow"_s);
    const Maintenance& maintenance = Maintenance::instance();
    QCOMPARE(maintenance.Top(), 70);
    QCOMPARE(maintenance.Wordwell->ListCount(), 1840);
    QCOMPARE(maintenance.NumRows->text(), u"1,840"_s);
    // Starting and showing the list write nothing; the file first appears when the main window
    // closes.
    QVERIFY(!QFile::exists(fixture_.preferencesFile(FileName)));

    Window1::instance().windowHandle()->close();
    // The file is read straight after close() with no wait, so the save must be finished by the
    // time close() returns.
    const QByteArray written = fixture_.readPreferencesFile(FileName);
    QCOMPARE(written, builtInWordListBytes());
    QVERIFY(written.startsWith("ability\thabilidad\n"));
    QVERIFY(written.endsWith("\nzero\tcero\n"));
}

// Each row gives the file's bytes and the two-cell rows the Maintenance window must list for them.
// An empty file is a valid list with no rows, unlike a missing file, which brings the default
// list.
void WordListFileTest::fileIsReadByItsRules_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<Rows>("rows");
    QTest::newRow("empty file is an empty list") << QByteArray() << Rows{};
    // An empty line ends the list even when it is the first, so cat is not read.
    QTest::newRow("empty first line") << QByteArray("\ncat\tgato\n") << Rows{};
    QTest::newRow("stops at an empty line") << QByteArray("cat\tgato\n\ndog\tperro\n") << Rows{{u"cat"_s, u"gato"_s}};
    QTest::newRow("no TAB") << QByteArray("house\n") << Rows{{u"house"_s, u""_s}};
    QTest::newRow("third field dropped") << QByteArray("one\tuno\textra\n") << Rows{{u"one"_s, u"uno"_s}};
    QTest::newRow("leading TAB") << QByteArray("\tuno\n") << Rows{{u""_s, u"uno"_s}};
    QTest::newRow("spaces kept") << QByteArray(" a \t b \n") << Rows{{u" a "_s, u" b "_s}};
    // The last line has no line break and still counts as a row. The rows are not sorted on
    // reading.
    QTest::newRow("file order kept") << QByteArray("zebra\tcebra\nant\thormiga")
                                     << Rows{{u"zebra"_s, u"cebra"_s}, {u"ant"_s, u"hormiga"_s}};
    QTest::newRow("CR LF") << QByteArray("cat\tgato\r\ndog\tperro\r\n")
                           << Rows{{u"cat"_s, u"gato"_s}, {u"dog"_s, u"perro"_s}};
    QTest::newRow("byte-order mark") << QByteArray("\xEF\xBB\xBF"
                                                   "cat\tgato\n")
                                     << Rows{{u"cat"_s, u"gato"_s}};
    QTest::newRow("special characters") << QByteArray("I’m sorry\tlo siento\nhow?\t¿cómo?\n")
                                        << Rows{{u"I’m sorry"_s, u"lo siento"_s}, {u"how?"_s, u"¿cómo?"_s}};
    // Edited by hand in an editor that saves Windows-1252: the accents must survive.
    QTest::newRow("Windows-1252") << QByteArray("ni\xF1o\tchild\n\xBFqu\xE9?\twhat?\n")
                                  << Rows{{u"niño"_s, u"child"_s}, {u"¿qué?"_s, u"what?"_s}};
    // Cut short in its last character, a UTF-8 file is still UTF-8 everywhere else.
    QTest::newRow("UTF-8 cut in its last character")
        << QByteArray("a\xC3\xB1o\tyear\nni\xC3") << Rows{{u"año"_s, u"year"_s}, {u"ni\uFFFD"_s, u""_s}};
}

void WordListFileTest::fileIsReadByItsRules()
{
    QFETCH(QByteArray, content);
    QFETCH(Rows, rows);
    fixture_.writePreferencesFile(FileName, content);
    app_ = startLexorino();
    const Maintenance& maintenance = Maintenance::instance();
    QCOMPARE(rowsOf(*maintenance.Wordwell), rows);
    // The window groups thousands, as in 1,840, while QString::number does not. The two agree here
    // because each case has only a few rows.
    QCOMPARE(maintenance.NumRows->text(), QString::number(rows.size()));
}

void WordListFileTest::rowsSurviveQuitAndRestart()
{
    const Rows rows{{u"  spaced  "_s, u" espaciado "_s},
                    {u"no Spanish"_s, u""_s},
                    {u""_s, u"sin inglés"_s},
                    {u""_s, u""_s},
                    {u"¡hola!"_s, u"¿qué tal? ñ ü ’"_s}};
    // An empty file makes the program start with no rows. Without the file it would start with the
    // 1,840 default ones, and the bytes compared below would not match.
    fixture_.writePreferencesFile(FileName, QByteArray());
    app_ = startLexorino();
    addRows(app_->words().rows(), rows);
    Window1::instance().windowHandle()->close();
    // Each row is saved as two cells with a TAB between them and a line feed after, so a row
    // without Spanish keeps its TAB, and spaces at the ends of cells stay.
    QCOMPARE(fixture_.readPreferencesFile(FileName),
             QByteArray("  spaced  \t espaciado \nno Spanish\t\n\tsin inglés\n\t\n¡hola!\t¿qué tal? ñ ü ’\n"));

    // The old program must be gone before the next one starts. Assigning alone would build the new
    // one while the old one still exists.
    app_.reset();
    app_ = startLexorino();
    // The row with two empty cells was written as a lone TAB, which reads back as a row.
    QCOMPARE(rowsOf(app_->words().rows()), rows);
}

// Each kind of unreadable file comes twice, with the list left alone and with a row added. The
// reason is the text expected in the message at start-up and, where the save fails too, in the one
// at quit.
void WordListFileTest::unreadableFileIsKeptUnlessTheListChanges_data()
{
    QTest::addColumn<FileKind>("kind");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<bool>("changed");
    // Only an ordinary file can be replaced by the changed list; anything else is never written through.
    QTest::addColumn<bool>("replaced");
    const QString io = u"Input/output error"_s;
    const QString folder = u"it is a folder, not a file"_s;
    const QString special = u"it is not an ordinary file"_s;
    QTest::newRow("read error, unchanged") << FileKind::FailingRead << io << false << false;
    QTest::newRow("read error, changed") << FileKind::FailingRead << io << true << true;
    QTest::newRow("folder, unchanged") << FileKind::Folder << folder << false << false;
    QTest::newRow("folder, changed") << FileKind::Folder << folder << true << false;
    QTest::newRow("named pipe, unchanged") << FileKind::Fifo << special << false << false;
    QTest::newRow("named pipe, changed") << FileKind::Fifo << special << true << false;
    QTest::newRow("link to an endless device, unchanged") << FileKind::EndlessDevice << special << false << false;
    QTest::newRow("link to an endless device, changed") << FileKind::EndlessDevice << special << true << false;
}

void WordListFileTest::unreadableFileIsKeptUnlessTheListChanges()
{
    QFETCH(FileKind, kind);
    QFETCH(QString, reason);
    QFETCH(bool, changed);
    QFETCH(bool, replaced);
    const QString path = fixture_.preferencesFile(FileName);
    const QByteArray content = QByteArray("cat\tgato\n").repeated(1000);
    makeFile(kind, path, content);
    const QFileInfo before(path);
    app_ = startLexorino();
    const QString told =
        u"Your word list could not be read from the file \"%1\": %2. The list starts empty, and the "
        u"file is left as it is unless you change the list, which then replaces it when you quit."_s.arg(path, reason);
    // The answer must be ready before QTRY_COMPARE runs the event loop, or a message box shown
    // there would wait for a user.
    TestSeams::answerNextMessage(MsgBoxOK);
    QTRY_COMPARE(TestSeams::shownMessages(), QStringList{told});
    QCOMPARE(app_->words().count(), 0);
    // Looking at the empty list is no change.
    triggerMenuItem(u"MaintenanceShow"_s);
    QCOMPARE(Maintenance::instance().NumRows->text(), u"0"_s);

    if (changed)
        addRows(app_->words().rows(), {{u"dog"_s, u"perro"_s}});
    // This answer is for the failed save. Where nothing has to be saved, or the save succeeds, no
    // second message may appear, which the counts below check.
    TestSeams::answerNextMessage(MsgBoxOK);
    Window1::instance().windowHandle()->close();
    const QFileInfo after(path);
    // The list started empty, so the new file holds just the added row and none of the 1,000 old
    // lines.
    if (replaced) {
        QCOMPARE(fixture_.readPreferencesFile(FileName), QByteArray("dog\tperro\n"));
        QCOMPARE(TestSeams::shownMessages().size(), 1);
        return;
    }
    QCOMPARE(after.isFile(), before.isFile());
    QCOMPARE(after.isDir(), before.isDir());
    QCOMPARE(after.isSymLink(), before.isSymLink());
    // Only an ordinary file is read back. Reading a named pipe could block, and reading an endless
    // device would not end.
    if (before.isFile())
        QCOMPARE(fixture_.readPreferencesFile(FileName), content);
    // A change the file cannot take is told as any failed save is.
    QCOMPARE(TestSeams::shownMessages().size(), changed ? 2 : 1);
    if (changed)
        QCOMPARE(TestSeams::shownMessages().last(),
                 u"Your word list could not be saved to the file \"%1\": %2"_s.arg(path, reason));
}

void WordListFileTest::failedSaveKeepsTheOldFileAndTellsOnce()
{
    const QByteArray old("cat\tgato\n");
    fixture_.writePreferencesFile(FileName, old);
    app_ = startLexorino();
    // Taking the default list changes the rows, so quitting has something to save.
    Maintenance::instance().UseDefaultList->Push();
    TestSeams::answerNextMessage(MsgBoxOK);
    {
        // The default list cannot fit: 1,840 rows with at least a TAB and a line feed each make
        // 3,680 bytes or more. The block ends the limit before the checks below.
        const FileSizeLimit limit(1024);
        Window1::instance().windowHandle()->close();
    }
    QCOMPARE(fixture_.readPreferencesFile(FileName), old);
    QCOMPARE(TestSeams::shownMessages().size(), 1);
    QVERIFY(TestSeams::shownMessages().first().contains(fixture_.preferencesFile(FileName)));
}
