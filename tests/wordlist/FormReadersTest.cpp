// The table of Load File's readers: every form in it recognised from its head or text and read,
// and a plain tab-delimited file that only looks like another form loaded as it stands.
#include "tests/wordlist/FormReadersTest.h"

#include "import/FormReaders.h"
#include "samples/AnkiPackages.h"
#include "tests/wordlist/ImportedBytes.h"

#include <QTest>

using namespace Qt::StringLiterals;

// Two data-driven tests pass bytes and a file name to importBytes, then compare the form it
// reports, the refusal text and the cells paired up by rowsOfCells. The first test takes its cases
// from one map of sample files, walked in the order of RecognitionOrder, so the samples are tied
// to the program's own table. The second writes its cases out by hand and expects RowLines for
// each. Declaring FileForm as a metatype lets it serve as a test data column.
Q_DECLARE_METATYPE(FileForm)

namespace {

struct FormFile
{
    const char* label;
    QString name;
    QByteArray content;
    // An entry that stops after its content keeps this one row; only a sample holding other pairs,
    // such as the Quizlet one with two cards, spells its rows out.
    Rows rows{{u"house"_s, u"casa"_s}};
};

QByteArray housePackage()
{
    // The note's leading 1 matches the number of its note type, whose two field names line up with
    // the note's two texts.
    MadeCollection collection;
    collection.noteTypes = {{1, u"Basic"_s, {u"English"_s, u"Spanish"_s}}};
    collection.notes = {{1, {u"house"_s, u"casa"_s}}};
    return currentPackage(collection);
}

// A small file of each form, most holding the pair house, casa.
const QMap<FileForm, FormFile>& formFiles()
{
    // Built on the first call and kept, so an iterator from one call can be compared with the end
    // from another.
    static const QMap<FileForm, FormFile> files{
        {FileForm::AnkiPackage, {"Anki package", u"deck.apkg"_s, housePackage()}},
        {FileForm::Kvtml,
         {"KVTML", u"words.xml"_s,
          "<?xml version=\"1.0\"?><kvtml version=\"2.0\"><identifiers><identifier id=\"0\"><locale>en"
          "</locale></identifier><identifier id=\"1\"><locale>es</locale></identifier></identifiers>"
          "<entries><entry id=\"0\"><translation id=\"0\"><text>house</text></translation>"
          "<translation id=\"1\"><text>casa</text></translation></entry></entries></kvtml>"}},
        {FileForm::AnkiNotes, {"Anki notes", u"notes.txt"_s, "#separator:tab\n#html:true\nhouse\tcasa\n"}},
        {FileForm::QuizletCards,
         {"Quizlet cards",
          u"cards.txt"_s,
          "house\tcasa;dog\tperro",
          {{u"house"_s, u"casa"_s}, {u"dog"_s, u"perro"_s}}}},
        {FileForm::KWordQuizCsv, {"KWordQuiz CSV", u"words.csv"_s, "Title:\tWords\nAuthor:\tMe\nhouse\tcasa\n"}},
        {FileForm::CommaSeparated, {"comma-separated", u"words.txt"_s, "house,casa\n"}},
        {FileForm::SemicolonSeparated, {"semicolon-separated", u"words.txt"_s, "house;casa\n"}},
        {FileForm::RowLines, {"row lines", u"words.txt"_s, "house\tcasa\n"}},
    };
    return files;
}

} // namespace

void FormReadersTest::everyFormIsRecognisedAndRead_data()
{
    QTest::addColumn<FileForm>("form");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<Rows>("rows");
    for (const FileForm form : RecognitionOrder) {
        const auto file = formFiles().constFind(form);
        // A form added to RecognitionOrder without a sample stops the data function here, before
        // the missing entry is dereferenced.
        QVERIFY2(file != formFiles().cend(), "a form in the table has no file here");
        QTest::newRow(file->label) << form << file->name << file->content << file->rows;
    }
}

// Each file read whole gives its form; read by the form's own reader, the same rows.
void FormReadersTest::everyFormIsRecognisedAndRead()
{
    QFETCH(FileForm, form);
    QFETCH(QString, fileName);
    QFETCH(QByteArray, content);
    QFETCH(Rows, rows);
    const ImportedRows imported = importBytes(content, fileName);

    // The form comes first because QCOMPARE leaves the test at its first failure: a misrecognised
    // file is reported as such, not as differing rows.
    QCOMPARE(imported.form, form);
    QCOMPARE(imported.refusal, QString());
    QCOMPARE(rowsOfCells(imported.cells), rows);
}

void FormReadersTest::rowLinesThatLookOddLoadVerbatim_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<Rows>("rows");
    QTest::newRow("a hash that is no Anki header")
        << u"a.txt"_s << QByteArray("#1 hit\tun éxito\n") << Rows{{u"#1 hit"_s, u"un éxito"_s}};
    // The TAB must win over both the commas and the .csv name: cut at its comma, the English text
    // would fall into two cells.
    QTest::newRow("commas beside a TAB") << u"a.csv"_s << QByteArray("to look for, to search\tbuscar\n")
                                         << Rows{{u"to look for, to search"_s, u"buscar"_s}};
    QTest::newRow("a .csv name without KWordQuiz's labels")
        << u"a.csv"_s << QByteArray("house\tcasa\ncat\tgato\n") << Rows{{u"house"_s, u"casa"_s}, {u"cat"_s, u"gato"_s}};
    QTest::newRow("markup that is no KVTML")
        << u"a.txt"_s << QByteArray("<b>house</b>\tcasa\n") << Rows{{u"<b>house</b>"_s, u"casa"_s}};
    // The two control characters must survive in the cell, as the expected text holds them too.
    QTest::newRow("a zip's signature in a word")
        << u"a.txt"_s << QByteArray("PK\x03\x04\tzip\n") << Rows{{u"PK\x03\x04"_s, u"zip"_s}};
}

void FormReadersTest::rowLinesThatLookOddLoadVerbatim()
{
    QFETCH(QString, fileName);
    QFETCH(QByteArray, content);
    QFETCH(Rows, rows);
    const ImportedRows imported = importBytes(content, fileName);

    QCOMPARE(imported.refusal, QString());
    QCOMPARE(imported.form, FileForm::RowLines);
    QCOMPARE(rowsOfCells(imported.cells), rows);
}
