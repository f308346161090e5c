// The Maintenance window's Save File: what it writes, in which form, a failed save, and the
// file read back by Load File.
#include "tests/wordlist/MaintenanceSaveFileTest.h"

#include "framework/core/TestSeams.h"
#include "framework/widgets/Dialogs.h"
#include "tests/support/FileBytes.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/OddFiles.h"
#include "tests/support/Rows.h"
#include "wordlist/Maintenance.h"
#include "wordlist/WordList.h"

#include <QDir>
#include <QFile>
#include <QTest>

using namespace Qt::StringLiterals;

// Drives the Save File button with scripted dialog answers, then judges it by the bytes on disk,
// the messages shown and the rows Load File reads back. Each test fills the list through withRows,
// queues its answers and only then pushes the button, because the dialogs take their answers
// during the push. Tests that read back empty the list in between, so that the compared rows can
// only come from the file. The methods ending in _data supply the cases that their namesakes fetch
// column by column.
void MaintenanceSaveFileTest::saveThenLoadGivesTheSameRows()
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
    app_->words().clear();

    TestSeams::answerNextFileDialog(path);
    maintenance.LoadFile->Push();
    QCOMPARE(rowsOf(*maintenance.Wordwell), (Rows{rows[0], rows[2], rows[1], rows[3], rows[4]}));
}

void MaintenanceSaveFileTest::kvtmlSavedLoadsBackTheSameList()
{
    // Rows with one side or both sides empty must survive as well, so the XML has to keep an entry
    // even when it has no words.
    const Rows rows{
        {u"book"_s, u""_s}, {u"dog"_s, u"perro"_s}, {u""_s, u"nada"_s}, {u""_s, u""_s}, {u"¡hola!"_s, u"¿qué tal?"_s}};
    Maintenance& maintenance = withRows(rows);
    const QString path = documentPath(u"words.kvtml"_s);
    TestSeams::answerNextFileDialog(path);
    maintenance.SaveFile->Push();
    QCOMPARE(TestSeams::fileDialogFilters().last(),
             (QStringList{u"All files (*)"_s, u"Text files (*.txt)"_s, u"KWordQuiz and Parley (*.kvtml)"_s}));
    QVERIFY(readFile(path).startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<kvtml version=\"2.0\">"));
    app_->words().clear();

    TestSeams::answerNextFileDialog(path);
    // Reading KVTML ends in a report, which needs an answer; the save before it showed no message,
    // as the comparison at the end proves.
    TestSeams::answerNextMessage(MsgBoxOK);
    maintenance.LoadFile->Push();
    // The two rows without English sort to the top and keep their saved order, "nada" before the
    // wholly empty row.
    QCOMPARE(rowsOf(*maintenance.Wordwell), (Rows{rows[2], rows[3], rows[0], rows[1], rows[4]}));
    QCOMPARE(
        TestSeams::shownMessages(),
        QStringList{u"The file \"%1\" was read as a KWordQuiz or Parley file (KVTML): 5 pairs loaded."_s.arg(path)});
}

void MaintenanceSaveFileTest::saveWritesRowLinesOnly()
{
    // The rows are out of alphabetical order on purpose: a save that sorted them, in the file or
    // in the list, would fail here.
    Maintenance& maintenance = withRows({{u"zebra"_s, u"cebra"_s}, {u"ant"_s, u""_s}});
    const QString path = documentPath(u"words.txt"_s);
    TestSeams::answerNextFileDialog(path);
    maintenance.SaveFile->Push();
    // Every row is English, tab, Spanish, line feed. The tab stays when the Spanish is empty, and
    // no header or count is written.
    QCOMPARE(readFile(path), QByteArray("zebra\tcebra\nant\t\n"));
    QCOMPARE(maintenance.Wordwell->Cell(0, 0), u"zebra"_s);

    // Saving over the file asks first.
    app_->words().clear();
    TestSeams::answerNextFileDialog(path);
    TestSeams::answerNextMessage(MsgBoxOK);
    maintenance.SaveFile->Push();
    // An empty list is saved as a file of zero bytes, not refused.
    QCOMPARE(readFile(path), QByteArray());

    // An empty path stands for a cancelled dialog. The folder must then still hold words.txt
    // alone, with no second file whose name begins with "words".
    TestSeams::answerNextFileDialog(QString());
    maintenance.SaveFile->Push();
    QCOMPARE(QDir(fixture_.preferencesFolder()).entryList({u"words*"_s}, QDir::Files), QStringList{u"words.txt"_s});
}

void MaintenanceSaveFileTest::failedSaveFileKeepsTheOldFile_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<FileKind>("kind");
    // Zero means that no limit is set, for the cases that fail by the kind of file alone.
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

void MaintenanceSaveFileTest::failedSaveFileKeepsTheOldFile()
{
    QFETCH(QString, name);
    QFETCH(FileKind, kind);
    QFETCH(rlim_t, sizeLimit);
    QFETCH(QString, reason);
    // One hundred rows make 10 × 17 + 90 × 19 = 1880 bytes of text, above the limit of 1024, so
    // the save is bound to fail; the KVTML form is longer still.
    Rows rows;
    for (int i = 0; i < 100; ++i)
        rows.append({u"word %1"_s.arg(i), u"palabra %1"_s.arg(i)});
    Maintenance& maintenance = withRows(rows);
    const QString path = documentPath(name);
    const QByteArray old("old\tviejo\n");
    makeFile(kind, path, old);
    TestSeams::answerNextFileDialog(path);
    // Two answers: one for the question about replacing the file, one for the notice that the save
    // failed.
    TestSeams::answerNextMessage(MsgBoxOK);
    TestSeams::answerNextMessage(MsgBoxOK);
    {
        // The limit lives only inside this block, so it covers the save and not the checks that
        // follow.
        const std::optional<FileSizeLimit> limit =
            sizeLimit > 0 ? std::optional<FileSizeLimit>(std::in_place, sizeLimit) : std::nullopt;
        maintenance.SaveFile->Push();
    }
    // A pipe or folder must still be what it was, not replaced by a new ordinary file.
    QCOMPARE(kindOf(path), kind);
    // Only an ordinary file has old bytes to compare; reading the pipe could wait for a writer
    // without end.
    if (kind == FileKind::Ordinary)
        QCOMPARE(readFile(path), old);
    QCOMPARE(TestSeams::shownMessages(),
             (QStringList{u"%1 already exists.\nDo you want to replace it?"_s.arg(name),
                          u"The word list could not be saved to the file \"%1\": %2"_s.arg(path, reason)}));
}

void MaintenanceSaveFileTest::saveDialogGivesTheChosenTypeItsEnding_data()
{
    // Names typed in successive dialogs: a second one is needed where the replacement is declined
    // and the dialog comes back.
    QTest::addColumn<QStringList>("typed");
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
    // Cancel leads back to the file dialog, where "other" gets the ending in its turn and, being a
    // new name, raises no second question.
    QTest::newRow("KVTML there, kept, another name typed")
        << QStringList{u"words"_s, u"other"_s} << kvtml << QStringList{u"words.kvtml"_s} << QList<int>{MsgBoxCancel}
        << u"other.kvtml"_s << QStringList{replace};
}

void MaintenanceSaveFileTest::saveDialogGivesTheChosenTypeItsEnding()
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
    for (const QString& name : typed)
        TestSeams::answerNextFileDialog(documentPath(name), filter);
    for (const int answer : answers)
        TestSeams::answerNextMessage(answer);
    maintenance.SaveFile->Push();

    QCOMPARE(TestSeams::shownMessages(), questions);
    // No dialog may have appeared beyond those with a queued answer.
    QCOMPARE(TestSeams::unscriptedDialogs(), QStringList());
    // The format follows the name written.
    const QByteArray saved = readFile(documentPath(written));
    QCOMPARE(saved.startsWith("<?xml"), written.endsWith(u".kvtml"_s));
    QVERIFY(saved.contains("perro"));
    for (const QString& name : present) {
        // The written file has just changed; the others must keep their old bytes, such as "words"
        // beside a new "words.kvtml".
        if (name != written)
            QCOMPARE(readFile(documentPath(name)), old);
    }
}
