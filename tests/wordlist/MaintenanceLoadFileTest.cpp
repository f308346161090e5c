// The Maintenance window's Load File: the game's own files, other programs' files, Anki's
// packages, the files it refuses, and long cells and line breaks kept through the quit.
#include "tests/wordlist/MaintenanceLoadFileTest.h"

#include "app/Startup.h"
#include "framework/core/TestSeams.h"
#include "framework/core/Text.h"
#include "framework/widgets/Dialogs.h"
#include "quiz/Window1.h"
#include "samples/AnkiPackages.h"
#include "tests/support/FileBytes.h"
#include "tests/support/OddFiles.h"
#include "tests/support/Rows.h"
#include "tests/wordlist/PeerFiles.h"
#include "wordlist/Maintenance.h"
#include "wordlist/WordList.h"

#include <QLineEdit>
#include <QPointer>
#include <QStyledItemDelegate>
#include <QTest>
#include <QWindow>

using namespace Qt::StringLiterals;

// Each test puts a file in the documents folder, queues the path the file dialog will return and
// the answers to the messages, and only then pushes Load File, since the dialogs open while the
// push is running. The list, the row count and the message texts are compared afterwards. A file
// that loads replaces the rows the window began with, and a refused one leaves them alone. Two of
// the tests also close the main window and compare the saved preferences file, and one of these
// starts the program again from it.
void MaintenanceLoadFileTest::loadFile_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("shift");
    QTest::addColumn<Rows>("rows");
    const Rows sortedByEnglish{{u"child"_s, u"niño"_s}, {u"gnu"_s, u"ñu"_s}, {u"year"_s, u"año"_s}};
    QTest::newRow("UTF-8, sorted by English")
        << QByteArray("gnu\tñu\nyear\taño\nchild\tniño\n") << false << sortedByEnglish;
    // The same file as above, now ordered by its second column: año, niño, ñu.
    QTest::newRow("Shift sorts by Spanish")
        << QByteArray("gnu\tñu\nyear\taño\nchild\tniño\n") << true
        << Rows{{u"year"_s, u"año"_s}, {u"child"_s, u"niño"_s}, {u"gnu"_s, u"ñu"_s}};
    // Neither the mark nor the CR may stay in a cell. Left in place, the mark would stand before
    // gnu and a CR after each Spanish word.
    QTest::newRow("CR LF and byte-order mark")
        << QByteArray("\xEF\xBB\xBFgnu\tñu\r\nyear\taño\r\nchild\tniño\r\n") << false << sortedByEnglish;
    QTest::newRow("CR line ends") << QByteArray("gnu\tñu\ryear\taño\rchild\tniño\r") << false << sortedByEnglish;
    // F1 is ñ in Windows-1252. In UTF-8 it would have to be followed by continuation bytes, and
    // here a plain letter follows, so the bytes cannot be UTF-8.
    QTest::newRow("Windows-1252") << QByteArray("gnu\t\xF1u\nyear\ta\xF1o\nchild\tni\xF1o\n") << false
                                  << sortedByEnglish;
    // The length is given because the text is full of zero bytes, at which a plain literal would
    // end: 2 bytes of mark and 11 characters of 2 bytes make 24.
    QTest::newRow("UTF-16 with its mark") << QByteArray("\xFF\xFE"
                                                        "c\0h\0i\0l\0d\0\t\0n\0i\0\xF1\0o\0\n\0",
                                                        24)
                                          << false << Rows{{u"child"_s, u"niño"_s}};
    // An empty line ends the reading, so the dog row after it is not loaded.
    QTest::newRow("second line empty") << QByteArray("cat\tgato\n\ndog\tperro\n") << false
                                       << Rows{{u"cat"_s, u"gato"_s}};
}

void MaintenanceLoadFileTest::loadFile()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, shift);
    QFETCH(Rows, rows);
    // The old row must be gone afterwards, as loading replaces the list and does not add to it.
    Maintenance& maintenance = withRows({{u"old"_s, u"viejo"_s}});
    const QString path = documentPath(u"import.txt"_s);
    QVERIFY(writeFile(path, content));
    TestSeams::answerNextFileDialog(path);
    TestSeams::holdShift(shift);
    maintenance.LoadFile->Push();
    QCOMPARE(rowsOf(*maintenance.Wordwell), rows);
    QCOMPARE(maintenance.NumRows->text(), QString::number(rows.size()));
}

void MaintenanceLoadFileTest::loadFileCancelledStillSortsAndCounts()
{
    Rows rows;
    // The rows are made in falling order, so the sort has to turn them round. Zeros pad each
    // number to four digits, so that sorting as text gives the same order as sorting by number.
    for (int i = 1200; i > 0; --i)
        rows.append({u"word %1"_s.arg(i, 4, 10, QLatin1Char('0')), u"palabra"_s});
    Maintenance& maintenance = withRows(rows);
    // An empty path stands for a cancelled dialog. The command still sorts the rows and writes the
    // count, with its thousands separator.
    TestSeams::answerNextFileDialog(QString());
    maintenance.LoadFile->Push();
    QCOMPARE(maintenance.Wordwell->ListCount(), 1200);
    QCOMPARE(maintenance.Wordwell->Cell(0, 0), u"word 0001"_s);
    QCOMPARE(maintenance.NumRows->text(), u"1,200"_s);
}

// Each row pairs a kind of file and its content with the reason the player is to be told. Content
// is left empty for kinds that have none of their own.
void MaintenanceLoadFileTest::refusedFileKeepsTheList_data()
{
    QTest::addColumn<FileKind>("kind");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("reason");
    const QString noRows = u"it holds no rows, as it is empty or its first line is empty"_s;
    const QString notText = u"it is not a text file, as it holds NUL characters"_s;
    QTest::newRow("empty file") << FileKind::Ordinary << QByteArray() << noRows;
    QTest::newRow("first line empty") << FileKind::Ordinary << QByteArray("\ncat\tgato\n") << noRows;
    // Once the mark is taken off, the first line is empty, so this counts as a file without rows.
    QTest::newRow("only byte-order marks") << FileKind::Ordinary << QByteArray("\xEF\xBB\xBF\r\n") << noRows;
    // The literal is split after \x7F because the E of ELF would be read as a hex digit. The
    // length is given so that the zero bytes are kept.
    QTest::newRow("program file") << FileKind::Ordinary
                                  << QByteArray("\x7F"
                                                "ELF\x02\x01\x01\0\0\0\tx\n",
                                                14)
                                  << notText;
    // Each line is 9 bytes, so 6000 of them put the NUL at offset 54,000, well past the first
    // lines but still inside the 65,536 bytes of the block.
    QTest::newRow("NUL deep in the first 64 KiB")
        << FileKind::Ordinary << QByteArray("cat\tgato\n").repeated(6000) + QByteArray(1, '\0') << notText;
    QTest::newRow("folder") << FileKind::Folder << QByteArray() << u"it is a folder, not a file"_s;
    // Opening a pipe that nobody writes to can wait for ever, so it has to be refused for what it
    // is, before it is read.
    QTest::newRow("named pipe") << FileKind::Fifo << QByteArray() << u"it is not an ordinary file"_s;
    // The link has to be followed to its target to be judged. Reading the device would never come
    // to an end.
    QTest::newRow("link to an endless device")
        << FileKind::EndlessDevice << QByteArray() << u"it is not an ordinary file"_s;
    // Good rows come before the failure. They must not reach the list, as a file is loaded whole
    // or not at all.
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
    // With neither language of the game present, the message names the one the file does hold.
    QTest::newRow("KVTML of Galician words only") << FileKind::Ordinary << peerFile(u"parley_galician_only.kvtml"_s)
                                                  << u"it holds Galician words only, neither English nor Spanish"_s;
    QTest::newRow("KWordQuiz's French and English")
        << FileKind::Ordinary << peerFile(u"kwordquiz_french_english.kvtml"_s)
        << u"it holds French and English words, no Spanish"_s;
    // In this older form the languages stand on the words themselves, in the l attribute of the o
    // and t elements, so they have to be gathered from there.
    QTest::newRow("KVTML 1 of German and English")
        << FileKind::Ordinary
        << QByteArray("<?xml version=\"1.0\"?>\n<kvtml generator=\"kwordquiz 0.8.0\"><e><o l=\"de\">Hund</o>"
                      "<t l=\"en\">dog</t></e></kvtml>")
        << u"it holds German and English words, no Spanish"_s;
}

void MaintenanceLoadFileTest::refusedFileKeepsTheList()
{
    QFETCH(FileKind, kind);
    QFETCH(QByteArray, content);
    QFETCH(QString, reason);
    const Rows rows{{u"cat"_s, u"gato"_s}, {u"dog"_s, u"perro"_s}};
    Maintenance& maintenance = withRows(rows);
    const QString path = documentPath(u"chosen"_s);
    // Makes the chosen path an ordinary file, a folder, a pipe, a link or a file whose reading
    // fails, as the data row says.
    makeFile(kind, path, content);
    TestSeams::answerNextFileDialog(path);
    TestSeams::answerNextMessage(MsgBoxOK);
    maintenance.LoadFile->Push();

    QCOMPARE(rowsOf(*maintenance.Wordwell), rows);
    // Path and reason go in with one arg call, so a percent sign inside the path is not taken for
    // a place to fill.
    QCOMPARE(TestSeams::shownMessages(),
             QStringList{u"The file \"%1\" could not be loaded: %2. Your word list is unchanged."_s.arg(path, reason)});
}

void MaintenanceLoadFileTest::loadFileOfAnotherProgram_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<bool>("shift");
    QTest::addColumn<Rows>("rows");
    // The message expected after loading, with %1 where the path goes. Empty means that no message
    // may appear.
    QTest::addColumn<QString>("report");
    // The file has the Spanish first, so its columns are swapped before the sort: the rows below
    // are in English order.
    QTest::newRow("Anki") << u"anki_spanish_first.txt"_s << false
                          << Rows{{u"big"_s, u"grande"_s},        {u"small"_s, u"pequeño"_s},
                                  {u"the book"_s, u"el libro"_s}, {u"the cat"_s, u"el gato"_s},
                                  {u"the dog"_s, u"el perro"_s},  {u"the house"_s, u"la casa"_s},
                                  {u"the table"_s, u"la mesa"_s}, {u"to eat"_s, u"comer"_s}}
                          << u"The file \"%1\" was read as an Anki export (Notes in Plain Text): 8 pairs loaded.\n\n"
                             u"Left out:\n• 5 header lines\n• the note type, deck and tags columns\n\nChanged:\n"
                             u"• formatting and sound references taken out of 2 words\n"
                             u"• the columns swapped, as the file has the Spanish first"_s;
    // Shift orders the rows by Spanish, comer before grande, so to eat stands above big. The
    // report is the same whichever way they are sorted.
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
    // Commas inside a phrase must not split it: the cells of the second and fourth rows keep
    // theirs.
    QTest::newRow("Quizlet, comma export")
        << u"quizlet_comma.txt"_s << false
        << Rows{{u"big"_s, u"grande"_s},
                {u"hello, how are you?"_s, u"hola, ¿qué tal?"_s},
                {u"house"_s, u"casa"_s},
                {u"to look for, to search"_s, u"buscar"_s}}
        << u"The file \"%1\" was read as comma-separated text, as Quizlet and spreadsheets export it: 4 pairs "
           u"loaded.\n\nLeft out:\n• 1 row with a word on one side only"_s;
    QTest::newRow("Quizlet, a semicolon between cards")
        << u"quizlet_semicolon_cards.txt"_s << false
        << Rows{{u"house"_s, u"casa"_s}, {u"the beach"_s, u"la playa"_s}, {u"to look for, to search"_s, u"buscar"_s}}
        << u"The file \"%1\" was read as Quizlet's export with a semicolon between cards: 3 pairs loaded."_s;
    // Tab-delimited text is the game's own form. Nothing is left out or changed, so there is
    // nothing to report.
    QTest::newRow("Quizlet, tab export, silently") << u"quizlet_tab.txt"_s << false
                                                   << Rows{{u"big"_s, u"grande"_s},
                                                           {u"house"_s, u"casa"_s},
                                                           {u"the beach"_s, u"la playa"_s},
                                                           {u"to look for, to search"_s, u"buscar"_s}}
                                                   << QString();
}

void MaintenanceLoadFileTest::loadFileOfAnotherProgram()
{
    QFETCH(QString, fileName);
    QFETCH(bool, shift);
    QFETCH(Rows, rows);
    QFETCH(QString, report);
    Maintenance& maintenance = withRows({{u"old"_s, u"viejo"_s}});
    // The copy keeps the sample's own name, extension included, so that it is met as a player
    // would have it.
    const QString path = documentPath(fileName);
    QVERIFY(writeFile(path, peerFile(fileName)));
    TestSeams::answerNextFileDialog(path);
    TestSeams::answerNextMessage(MsgBoxOK);
    TestSeams::holdShift(shift);
    maintenance.LoadFile->Push();

    QCOMPARE(rowsOf(*maintenance.Wordwell), rows);
    QCOMPARE(maintenance.NumRows->text(), QString::number(rows.size()));
    // The message is compared whole, so every count and every column named in it is part of the
    // check.
    QCOMPARE(TestSeams::shownMessages(), report.isEmpty() ? QStringList() : QStringList{report.arg(path)});
}

// A shared deck as AnkiWeb gives it: its notes come in, sorted, and the player is told from where.
void MaintenanceLoadFileTest::loadFileOfAnAnkiPackage()
{
    MadeCollection deck;
    // The numbers tie the parts together: each note names its note type, 7, first and its deck, 3,
    // last.
    deck.noteTypes = {{7, u"Basic"_s, {u"Front"_s, u"Back"_s, u"Picture"_s}}};
    deck.decks = {{3, u"Spanish Top Words"_s}};
    // Only the first note has a picture, yet the field is reported for the whole note type. The
    // notes stand in neither language's order, so the sort shows.
    deck.notes = {{7, {u"el perro"_s, u"the dog"_s, u"<img src=\"dog.jpg\">"_s}, 3},
                  {7, {u"la casa"_s, u"the house"_s, QString()}, 3},
                  {7, {u"grande"_s, u"big"_s, QString()}, 3}};
    Maintenance& maintenance = withRows({{u"old"_s, u"viejo"_s}});
    const QString path = documentPath(u"Spanish_Top_Words.apkg"_s);
    QVERIFY(writeFile(path, currentPackage(deck)));
    TestSeams::answerNextFileDialog(path);
    TestSeams::answerNextMessage(MsgBoxOK);
    maintenance.LoadFile->Push();

    // Front and Back have changed places, and the rows are sorted by English after that: big, the
    // dog, the house.
    QCOMPARE(rowsOf(*maintenance.Wordwell),
             (Rows{{u"big"_s, u"grande"_s}, {u"the dog"_s, u"el perro"_s}, {u"the house"_s, u"la casa"_s}}));
    QCOMPARE(maintenance.NumRows->text(), u"3"_s);
    QCOMPARE(TestSeams::shownMessages(),
             QStringList{u"The file \"%1\" was read as an Anki package, the deck \"Spanish Top Words\": 3 pairs "
                         u"loaded.\n\nTaken:\n• Basic: Back as English and Front as Spanish\n\nLeft out:\n"
                         u"• the Picture field\n• pictures and sounds, which the game does not import\n\nChanged:\n"
                         u"• the fields of Basic swapped, as its notes have the Spanish first"_s.arg(path)});
}

void MaintenanceLoadFileTest::loadFileWithTheSpanishFirstAsks_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<Rows>("rows");
    QTest::addColumn<bool>("told");
    // Unswapped rows are still sorted by their first column, which here is the Spanish one. The
    // file itself starts with la mesa.
    const Rows asTheyAre{{u"el perro"_s, u"the dog"_s}, {u"la casa"_s, u"the house"_s}, {u"la mesa"_s, u"the table"_s}};
    QTest::newRow("kept as it is") << int(MessageDialog::Pressed::Action) << asTheyAre << false;
    // Escape answers the question about the columns and does not call off the load: the rows come
    // in just as they are.
    QTest::newRow("Escape keeps it too") << int(MessageDialog::Pressed::Cancel) << asTheyAre << false;
    // The swap comes before the sort, so the rows are ordered by the English that is now in front.
    QTest::newRow("swapped") << int(MessageDialog::Pressed::Alternate)
                             << Rows{{u"the dog"_s, u"el perro"_s},
                                     {u"the house"_s, u"la casa"_s},
                                     {u"the table"_s, u"la mesa"_s}}
                             << true;
}

void MaintenanceLoadFileTest::loadFileWithTheSpanishFirstAsks()
{
    QFETCH(int, answer);
    QFETCH(Rows, rows);
    QFETCH(bool, told);
    Maintenance& maintenance = withRows({});
    const QString path = documentPath(u"words.txt"_s);
    QVERIFY(writeFile(path, "la mesa\tthe table\nel perro\tthe dog\nla casa\tthe house\n"));
    TestSeams::answerNextFileDialog(path);
    TestSeams::answerNextMessage(answer);
    // Only a swap is followed by a report, so only then is a second answer needed.
    if (told)
        TestSeams::answerNextMessage(MsgBoxOK);
    maintenance.LoadFile->Push();

    QCOMPARE(rowsOf(*maintenance.Wordwell), rows);
    QStringList shown{u"The file \"%1\" seems to hold the Spanish in its first column and the English in its second. "
                      u"Swap the columns, so that the English comes first? Keep the file as it is if its first "
                      u"column is English."_s.arg(path)};
    // The question comes first and the report second, and the list of shown messages keeps that
    // order.
    if (told)
        shown.append(u"The file \"%1\" was read as tab-delimited text: 3 pairs loaded.\n\nChanged:\n"
                     u"• the columns swapped, as the file has the Spanish first"_s.arg(path));
    QCOMPARE(TestSeams::shownMessages(), shown);
}

void MaintenanceLoadFileTest::fieldWithLineBreaksSurvivesTheQuit_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("cell");
    // Each line break and each tab inside the quoted field becomes one space, so the empty line
    // before viejo leaves two spaces.
    QTest::newRow("Anki") << u"a.txt"_s
                          << QByteArray("#separator:tab\n#html:false\nbook\t\"un\nlibro\tgordo\n\nviejo\"\n")
                          << u"un libro gordo  viejo"_s;
    // A CR LF pair counts as one break: the two pairs before viejo give two spaces, not four.
    QTest::newRow("KVTML") << u"a.kvtml"_s
                           << QByteArray(
                                  "<kvtml version=\"2.0\"><identifiers><identifier id=\"0\"><locale>en</locale>"
                                  "</identifier><identifier id=\"1\"><locale>es</locale></identifier></identifiers>"
                                  "<entries><entry><translation id=\"0\"><text>book</text></translation>"
                                  "<translation id=\"1\"><text>un\nlibro\tgordo\r\n\r\nviejo</text></translation>"
                                  "</entry></entries></kvtml>")
                           << u"un libro gordo  viejo"_s;
    QTest::newRow("KWordQuiz CSV") << u"a.csv"_s
                                   << QByteArray("Title:\tx\nAuthor:\ty\nbook\t\"un\nlibro\tgordo\n\nviejo\"\n")
                                   << u"un libro gordo  viejo"_s;
    // This field has no tab in it, only breaks, and ends as the same cell as the others.
    QTest::newRow("comma-separated") << u"a.csv"_s << QByteArray("book,\"un\nlibro gordo\n\nviejo\"\n")
                                     << u"un libro gordo  viejo"_s;
}

// The saved file holds one row a line with a tab between its cells. A break or tab left in a cell
// would split the row at the next start, so the test goes through a quit and a new start.
void MaintenanceLoadFileTest::fieldWithLineBreaksSurvivesTheQuit()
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

    // Closing the main window writes the list. The expected file has one line with one tab, the
    // one between the two cells.
    Window1::instance().windowHandle()->close();
    QCOMPARE(fixture_.readPreferencesFile(u"lexorinomaintenance3.txt"_s), "book\t" + cell.toUtf8() + "\n");
    // The running program and its windows are taken down before the new start, so the rows
    // compared next can only have come from the saved file.
    app_.reset();
    Window::destroyAll();
    app_ = startLexorino();
    QCOMPARE(rowsOf(app_->words().rows()), loaded);
}

void MaintenanceLoadFileTest::longCellIsPaintedCutAndKeptWhole_data()
{
    QTest::addColumn<qsizetype>("length");
    QTest::addColumn<bool>("editableInPlace");
    // Longer than the list paints, but still short enough for the edit field.
    QTest::newRow("longer than is painted") << qsizetype(20'000) << true;
    // One character past the limit is the shortest cell that must be refused.
    QTest::newRow("longer than a field holds") << qsizetype(Listbox::EditableCellLimit + 1) << false;
    QTest::newRow("megabytes") << qsizetype(3'000'000) << false;
}

// A file with no line breaks gives one cell of its whole size: the window shows the start of it,
// and the cell is never cut, neither by an edit in place nor by the save at the quit.
void MaintenanceLoadFileTest::longCellIsPaintedCutAndKeptWhole()
{
    QFETCH(qsizetype, length);
    QFETCH(bool, editableInPlace);
    // The phrase is 12 characters long, so one repeat more than the division gives is always
    // enough to cut from: for 20,000, 1667 repeats give 20,004. At 3,000,000 the cell ends in a
    // space, which must be kept as well.
    const QString cell = u"a long line "_s.repeated(length / 12 + 1).left(length);
    // The long cell sorts before book, so it is found in the first row, and the file is already in
    // the order in which it will be saved.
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

    // The delegate turns a cell into the text that is painted. Asking it directly shows the cut,
    // while the model's data stays whole.
    const auto* delegate = qobject_cast<const QStyledItemDelegate*>(list.itemDelegate());
    QVERIFY(delegate);
    const QString painted = delegate->displayText(list.model().index(0, 0).data(), QLocale());
    QCOMPARE(painted, cell.left(PaintedTextLimit) + u'…');
    // Grabbing the window makes it paint, first with the long cell at the top and then with the
    // list scrolled to its end.
    QVERIFY(!maintenance.grab().isNull());
    list.scrollToBottom();
    QVERIFY(!list.viewport()->grab().isNull());
    list.scrollToTop();

    // Counted before the edit, so that a message shown while loading is not mistaken for the
    // refusal.
    const qsizetype messagesBefore = TestSeams::shownMessages().size();
    QPointer<QLineEdit> editor = editCell(list, 0, 0);
    if (editableInPlace) {
        QVERIFY(editor);
        // A line edit cuts text beyond its maximum length. The whole cell must be in it, because
        // Return writes the field's text back to the list.
        QCOMPARE(editor->text(), cell);
        QTest::keyClick(editor, Qt::Key_Return);
        // Return ends the edit by a queued call, which has to run before the cell is compared.
        QCoreApplication::processEvents();
    } else {
        // No editor opens for a cell over the limit. One message says why, with the length in
        // grouped digits, such as 3,000,000.
        QVERIFY(!editor);
        const QStringList messages = TestSeams::shownMessages();
        QCOMPARE(messages.size(), messagesBefore + 1);
        QVERIFY2(messages.last().startsWith(u"This cell is too long to edit in the list: it holds %1 characters"_s.arg(
                     Format(length, u"###,###,###"_s))),
                 qPrintable(messages.last()));
    }
    // Whether the edit was accepted or refused, the cell must be the one that was loaded.
    QCOMPARE(list.Cell(0, 0), cell);

    Window1::instance().windowHandle()->close();
    // The saved file equals the loaded one byte for byte, so neither the painting limit nor the
    // editing limit has reached the data.
    QCOMPARE(fixture_.readPreferencesFile(u"lexorinomaintenance3.txt"_s), content);
}
