// Files other programs write, read as Load File reads them: each form, fields with line breaks,
// the column swap, the report and Anki's HTML.
#include "tests/wordlist/PeerFilesTest.h"

#include "import/HtmlText.h"
#include "import/ImportFile.h"
#include "import/ImportReport.h"
#include "import/KvtmlReader.h"
#include "import/LanguageJudge.h"
#include "tests/support/Rows.h"
#include "tests/wordlist/ImportedBytes.h"
#include "tests/wordlist/PeerFiles.h"

#include <QStringEncoder>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

std::vector<QString> cellsOf(const Rows& rows)
{
    std::vector<QString> cells;
    for (const QStringList& row : rows)
        cells.insert(cells.end(), row.begin(), row.end());
    return cells;
}

// The text in UTF-16, little-endian, with its byte-order mark and its declaration saying so.
QByteArray inUtf16(const QByteArray& xml)
{
    QStringEncoder encode(QStringEncoder::Utf16LE, QStringEncoder::Flag::WriteBom);
    return encode(QString::fromUtf8(xml).replace(u"UTF-8"_s, u"UTF-16"_s));
}

} // namespace

void PeerFilesTest::formsAreReadByTheirRules_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<FileForm>("form");
    QTest::addColumn<Rows>("rows");
    QTest::addColumn<bool>("spanishFirst");

    QTest::newRow("Anki, default options")
        << u"Spanish.txt"_s << peerFile(u"anki_default.txt"_s) << FileForm::AnkiNotes
        << Rows{{u"to be (permanent)"_s, u"ser"_s}, {u"to be (temporary)"_s, u"estar"_s},
                {u"beach"_s, u"la playa"_s},        {u"the \"good\" one"_s, u"el bueno"_s},
                {u"hello hi"_s, u"hola buenas"_s},  {u"a #1 hit"_s, u"un éxito"_s}}
        << false;
    QTest::newRow("Anki, every column") << u"Spanish.txt"_s << peerFile(u"anki_all_columns.txt"_s)
                                        << FileForm::AnkiNotes
                                        << Rows{{u"dog"_s, u"el perro"_s},
                                                {u"cat"_s, u"el gato"_s},
                                                {u"water, still"_s, u"agua sin gas"_s}}
                                        << false;
    QTest::newRow("Anki, a shared deck with the Spanish first")
        << u"Spanish Top Words.txt"_s << peerFile(u"anki_spanish_first.txt"_s) << FileForm::AnkiNotes
        << Rows{{u"the dog"_s, u"el perro"_s},  {u"the cat"_s, u"el gato"_s},   {u"the house"_s, u"la casa"_s},
                {u"the book"_s, u"el libro"_s}, {u"the table"_s, u"la mesa"_s}, {u"small"_s, u"pequeño"_s},
                {u"big"_s, u"grande"_s},        {u"to eat"_s, u"comer"_s}}
        << true;
    QTest::newRow("Anki, separator by name, no HTML")
        << u"a.txt"_s << QByteArray("#separator:Semicolon\n#html:false\n<b>house</b>;casa;extra\n")
        << FileForm::AnkiNotes << Rows{{u"<b>house</b>"_s, u"casa"_s}} << false;
    QTest::newRow("Anki, separator as the character") << u"a.txt"_s << QByteArray("#separator:|\nhouse|casa\n")
                                                      << FileForm::AnkiNotes << Rows{{u"house"_s, u"casa"_s}} << false;
    QTest::newRow("Anki, separator guessed") << u"a.txt"_s << QByteArray("#deck:Spanish\nhouse;casa\n")
                                             << FileForm::AnkiNotes << Rows{{u"house"_s, u"casa"_s}} << false;
    QTest::newRow("Anki, pictures, sounds and cloze notes")
        << u"Spanish.txt"_s << peerFile(u"anki_pictures_and_cloze.txt"_s) << FileForm::AnkiNotes
        << Rows{{u"house"_s, u"la casa"_s}, {u"book"_s, u"el libro"_s}} << false;
    QTest::newRow("Anki, quoted fields")
        << u"a.txt"_s
        << QByteArray(
               "#separator:comma\n#html:false\n\"hello, friend\",\"hola, amigo\"\n\"say \"\"hi\"\"\",decir hola\n")
        << FileForm::AnkiNotes << Rows{{u"hello, friend"_s, u"hola, amigo"_s}, {u"say \"hi\""_s, u"decir hola"_s}}
        << false;

    QTest::newRow("KWordQuiz KVTML") << u"words.kvtml"_s << peerFile(u"kwordquiz.kvtml"_s) << FileForm::Kvtml
                                     << Rows{{u"dog"_s, u"perro"_s}, {u"fish & chips"_s, u"pescado con patatas"_s}}
                                     << false;
    QTest::newRow("KWordQuiz KVTML, the languages' names as locales")
        << u"words.kvtml"_s << peerFile(u"kwordquiz_names_in_locale.kvtml"_s) << FileForm::Kvtml
        << Rows{{u"xylophone"_s, u"xilófono"_s}, {u"the watermelon"_s, u"la sandía"_s}} << false;
    QTest::newRow("Parley KVTML, three languages and lessons")
        << u"viaje.kvtml"_s << peerFile(u"parley.kvtml"_s) << FileForm::Kvtml
        << Rows{{u"to eat"_s, u"comer"_s}, {u"big"_s, u"grande"_s}} << false;
    QTest::newRow("KVTML the game wrote keeps rows with an empty side")
        << u"words.kvtml"_s << peerFile(u"lexorino_empty_rows.kvtml"_s) << FileForm::Kvtml
        << Rows{{u"dog"_s, u"perro"_s}, {u"book"_s, u""_s}, {u""_s, u""_s}} << false;
    QTest::newRow("KVTML 1, languages in the first entry")
        << u"tiere.kvtml"_s << peerFile(u"kvtml1_languages.kvtml"_s) << FileForm::Kvtml
        << Rows{{u"the dog"_s, u"el perro"_s}, {u"the cat"_s, u"el gato"_s}} << false;
    QTest::newRow("KVTML 1, no language named, Spanish first")
        << u"spanish.kvtml"_s << peerFile(u"kwordquiz1_plain.kvtml"_s) << FileForm::Kvtml
        << Rows{{u"the dog"_s, u"el perro"_s}, {u"the house"_s, u"la casa"_s}, {u"big"_s, u"grande"_s}} << true;
    QTest::newRow("KVTML, Spanish named first")
        << u"x.kvtml"_s << kvtml({u"Spanish"_s, u"Inglés"_s}, {u""_s, u""_s}, {{u"xyz"_s, u"abc"_s}}) << FileForm::Kvtml
        << Rows{{u"abc"_s, u"xyz"_s}} << false;
    QTest::newRow("KVTML, the locale decides over the name")
        << u"x.kvtml"_s << kvtml({u"English"_s, u"Spanish"_s}, {u"es"_s, u"en_US"_s}, {{u"uno"_s, u"one"_s}})
        << FileForm::Kvtml << Rows{{u"one"_s, u"uno"_s}} << false;
    QTest::newRow("KVTML, languages named beside a column that names none")
        << u"x.kvtml"_s
        << kvtml({u"Front"_s, u"español"_s, u"English"_s}, {u""_s, u""_s, u"en-US"_s}, {{u"x"_s, u"perro"_s, u"dog"_s}})
        << FileForm::Kvtml << Rows{{u"dog"_s, u"perro"_s}} << false;
    QTest::newRow("KVTML, columns not named, Spanish first")
        << u"x.kvtml"_s
        << kvtml({u"Front"_s, u"Back"_s}, {u""_s, u""_s},
                 {{u"el perro"_s, u"the dog"_s}, {u"la casa"_s, u"the house"_s}, {u"grande"_s, u"big"_s}})
        << FileForm::Kvtml
        << Rows{{u"the dog"_s, u"el perro"_s}, {u"the house"_s, u"la casa"_s}, {u"big"_s, u"grande"_s}} << true;
    // Told by its first element whatever its name.
    const QByteArray dogs = kvtml({u"English"_s, u"Spanish"_s}, {u"en"_s, u"es"_s}, {{u"dog"_s, u"perro"_s}});
    QTest::newRow("KVTML after blank lines, without a declaration, named as text")
        << u"words.txt"_s << "\n \r\n\t" + dogs.sliced(dogs.indexOf('\n')) << FileForm::Kvtml
        << Rows{{u"dog"_s, u"perro"_s}} << false;
    QTest::newRow("KVTML in UTF-16, named as text")
        << u"words.txt"_s << inUtf16(dogs) << FileForm::Kvtml << Rows{{u"dog"_s, u"perro"_s}} << false;

    QTest::newRow("KWordQuiz CSV") << u"words.csv"_s << peerFile(u"kwordquiz.csv"_s) << FileForm::KWordQuizCsv
                                   << Rows{{u"house"_s, u"casa"_s}, {u"water"_s, u"agua"_s}} << false;
    QTest::newRow("KWordQuiz CSV, labels in German")
        << u"Wörter.CSV"_s << QByteArray("Titel:\tWörter\nAutor:\tJo\nhouse\tcasa\n") << FileForm::KWordQuizCsv
        << Rows{{u"house"_s, u"casa"_s}} << false;

    QTest::newRow("Quizlet, tab export") << u"quizlet.txt"_s << peerFile(u"quizlet_tab.txt"_s) << FileForm::RowLines
                                         << Rows{{u"to look for, to search"_s, u"buscar"_s},
                                                 {u"house"_s, u"casa"_s},
                                                 {u"big"_s, u"grande"_s},
                                                 {u"the beach"_s, u"la playa"_s}}
                                         << false;
    QTest::newRow("Quizlet, comma export")
        << u"quizlet.txt"_s << peerFile(u"quizlet_comma.txt"_s) << FileForm::CommaSeparated
        << Rows{{u"to look for, to search"_s, u"buscar"_s},
                {u"house"_s, u"casa"_s},
                {u"hello, how are you?"_s, u"hola, ¿qué tal?"_s},
                {u"big"_s, u"grande"_s}}
        << false;
    QTest::newRow("Quizlet, a semicolon between cards")
        << u"quizlet.txt"_s << peerFile(u"quizlet_semicolon_cards.txt"_s) << FileForm::QuizletCards
        << Rows{{u"to look for, to search"_s, u"buscar"_s}, {u"house"_s, u"casa"_s}, {u"the beach"_s, u"la playa"_s}}
        << false;
    QTest::newRow("Quizlet, a semicolon between cards and a comma in them")
        << u"quizlet.txt"_s << peerFile(u"quizlet_semicolon_cards_comma.txt"_s) << FileForm::QuizletCards
        << Rows{{u"house"_s, u"casa"_s}, {u"hello, how are you?"_s, u"hola, ¿qué tal?"_s}, {u"big"_s, u"grande"_s}}
        << false;
    QTest::newRow("comma-separated with a language header")
        << u"words.csv"_s << QByteArray("English,Spanish\r\nhouse,casa\r\n") << FileForm::CommaSeparated
        << Rows{{u"house"_s, u"casa"_s}} << false;
    QTest::newRow("semicolon-separated with the languages named as Parley names them")
        << u"words.csv"_s << QByteArray("English (US);Castellano\nhouse;casa\n") << FileForm::SemicolonSeparated
        << Rows{{u"house"_s, u"casa"_s}} << false;
    QTest::newRow("a spreadsheet's quoted CSV")
        << u"sheet.csv"_s << QByteArray("\"hello, friend\",\"hola, amigo\"\n\"say \"\"hi\"\"\",decir hola,extra\n")
        << FileForm::CommaSeparated << Rows{{u"hello, friend"_s, u"hola, amigo"_s}, {u"say \"hi\""_s, u"decir hola"_s}}
        << false;
    QTest::newRow("semicolon-separated") << u"sheet.csv"_s << QByteArray("house;casa\ndog;perro\n")
                                         << FileForm::SemicolonSeparated
                                         << Rows{{u"house"_s, u"casa"_s}, {u"dog"_s, u"perro"_s}} << false;

    // Every cell as it stands: the game's own files may hold anything but a TAB and a line end.
    QTest::newRow("tab-delimited text that only looks odd")
        << u"odd.csv"_s
        << QByteArray("#hashtag\tetiqueta\n\"quoted\"\t\"citado\"\n<b>bold</b>\tuno, dos\na &amp; b\t[sound:x.mp3]\n")
        << FileForm::RowLines
        << Rows{{u"#hashtag"_s, u"etiqueta"_s},
                {u"\"quoted\""_s, u"\"citado\""_s},
                {u"<b>bold</b>"_s, u"uno, dos"_s},
                {u"a &amp; b"_s, u"[sound:x.mp3]"_s}}
        << false;
    QTest::newRow("tab-delimited text with the Spanish first is not swapped")
        << u"words.txt"_s << QByteArray("el perro\tthe dog\nla casa\tthe house\n") << FileForm::RowLines
        << Rows{{u"el perro"_s, u"the dog"_s}, {u"la casa"_s, u"the house"_s}} << true;
    QTest::newRow("lines without a separator") << u"words.txt"_s << QByteArray("house\ndog\n") << FileForm::RowLines
                                               << Rows{{u"house"_s, u""_s}, {u"dog"_s, u""_s}} << false;
    QTest::newRow("one column of Spanish")
        << u"words.txt"_s << peerFile(u"one_column.txt"_s) << FileForm::RowLines
        << Rows{{u"perro"_s, u""_s}, {u"gato"_s, u""_s}, {u"la casa"_s, u""_s}} << false;
    // Cards only where every piece is one: anything else on the line keeps it the game's own.
    QTest::newRow("one line of semicolons that are not cards")
        << u"words.txt"_s << QByteArray("house\tcasa; hogar;x\n") << FileForm::RowLines
        << Rows{{u"house"_s, u"casa; hogar;x"_s}} << false;
}

void PeerFilesTest::formsAreReadByTheirRules()
{
    QFETCH(QString, fileName);
    QFETCH(QByteArray, content);
    QFETCH(FileForm, form);
    QFETCH(Rows, rows);
    QFETCH(bool, spanishFirst);
    const ImportedRows imported = importBytes(content, fileName);
    QCOMPARE(imported.refusal, QString());
    QCOMPARE(imported.form, form);
    QCOMPARE(rowsOfCells(imported.cells), rows);
    QCOMPARE(imported.spanishFirst, spanishFirst);
    // Only another program's rows are swapped without asking.
    QCOMPARE(imported.swapped, spanishFirst && form != FileForm::RowLines);
}

void PeerFilesTest::fieldsWithBreaksAreOneCell_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<Rows>("rows");
    const Rows apart{{u"one two"_s, u"uno"_s}, {u"a b"_s, u"c"_s}, {u"blank line"_s, u"d"_s}};
    QTest::newRow("Anki")
        << u"a.txt"_s
        << QByteArray("#separator:tab\n#html:true\n\"one\ntwo\"\tuno\n\"a\tb\"\tc\n\"blank\r\n\r\nline\"\td\n")
        << apart;
    QTest::newRow("KVTML") << u"a.kvtml"_s
                           << kvtml({u"English"_s, u"Spanish"_s}, {u"en"_s, u"es"_s},
                                    {{u"one\ntwo"_s, u"uno"_s}, {u"a\tb"_s, u"c"_s}, {u"blank\n\nline"_s, u"d"_s}})
                           << Rows{{u"one two"_s, u"uno"_s}, {u"a b"_s, u"c"_s}, {u"blank  line"_s, u"d"_s}};
    QTest::newRow("KWordQuiz CSV")
        << u"a.csv"_s << QByteArray("Title:\tx\nAuthor:\ty\n\"one\ntwo\"\tuno\n\"a\tb\"\tc\n\"blank\n\nline\"\td\n")
        << Rows{{u"one two"_s, u"uno"_s}, {u"a b"_s, u"c"_s}, {u"blank  line"_s, u"d"_s}};
    // A TAB anywhere makes a file tab-delimited, so comma-separated fields hold line breaks only.
    QTest::newRow("comma-separated") << u"a.csv"_s << QByteArray("\"one\r\ntwo\",uno\n\"blank\n\nline\",d\n")
                                     << Rows{{u"one two"_s, u"uno"_s}, {u"blank  line"_s, u"d"_s}};
    QTest::newRow("semicolon-separated") << u"a.csv"_s << QByteArray("\"one\ntwo\";uno\n\"blank\n\nline\";d\n")
                                         << Rows{{u"one two"_s, u"uno"_s}, {u"blank  line"_s, u"d"_s}};
}

void PeerFilesTest::fieldsWithBreaksAreOneCell()
{
    QFETCH(QString, fileName);
    QFETCH(QByteArray, content);
    QFETCH(Rows, rows);
    const ImportedRows imported = importBytes(content, fileName);
    QCOMPARE(imported.refusal, QString());
    QVERIFY(imported.form != FileForm::RowLines);
    QCOMPARE(rowsOfCells(imported.cells), rows);
}

void PeerFilesTest::columnsAreJudgedByTheirWords_data()
{
    QTest::addColumn<Rows>("rows");
    QTest::addColumn<bool>("spanishFirst");
    QTest::newRow("English first") << Rows{{u"dog"_s, u"perro"_s}, {u"house"_s, u"casa"_s}} << false;
    QTest::newRow("Spanish first") << Rows{{u"perro"_s, u"dog"_s}, {u"casa"_s, u"house"_s}} << true;
    QTest::newRow("letters only Spanish uses")
        << Rows{{u"ñandú"_s, u"rhea"_s}, {u"murciélago"_s, u"fruit bat"_s}} << true;
    QTest::newRow("Spanish articles") << Rows{{u"la xilofón"_s, u"qwerty"_s}, {u"un zzz"_s, u"yyy"_s}} << true;
    QTest::newRow("words both languages share") << Rows{{u"hotel"_s, u"hotel"_s}, {u"animal"_s, u"animal"_s}} << false;
    QTest::newRow("nothing to judge") << Rows{{u"qwerty"_s, u"asdf"_s}} << false;
    // Only a row with both sides says which side is which.
    QTest::newRow("Spanish in one column") << Rows{{u"perro"_s, QString()}, {u"la casa"_s, QString()}} << false;
    QTest::newRow("Spanish in the second column alone")
        << Rows{{QString(), u"perro"_s}, {QString(), u"casa"_s}} << false;
    QTest::newRow("Spanish first, some rows with one side")
        << Rows{{u"perro"_s, u"dog"_s}, {u"la casa"_s, QString()}, {u"libro"_s, u"book"_s}, {u"gato"_s, QString()}}
        << true;
    QTest::newRow("three quarters reversed") << Rows{{u"perro"_s, u"dog"_s},
                                                     {u"casa"_s, u"house"_s},
                                                     {u"libro"_s, u"book"_s},
                                                     {u"cat"_s, u"gato"_s},
                                                     {u"qwerty"_s, u"asdf"_s}}
                                             << true;
    // A column of another language never becomes the Spanish one, whatever the other holds.
    QTest::newRow("English second, the first not judged")
        << Rows{{u"qwerty"_s, u"the dog"_s}, {u"asdf"_s, u"the house"_s}} << false;
    QTest::newRow("French first, with letters Spanish never writes")
        << Rows{{u"le garçon"_s, u"the boy"_s}, {u"la fenêtre"_s, u"the window"_s}, {u"très"_s, u"very"_s}} << false;
    QTest::newRow("Turkish first") << Rows{{u"köpek"_s, u"dog"_s}, {u"kuş"_s, u"bird"_s}, {u"ağaç"_s, u"tree"_s}}
                                   << false;
    QTest::newRow("fewer than three quarters reversed")
        << Rows{{u"perro"_s, u"dog"_s}, {u"casa"_s, u"house"_s}, {u"book"_s, u"libro"_s}, {u"cat"_s, u"gato"_s}}
        << false;
}

void PeerFilesTest::columnsAreJudgedByTheirWords()
{
    QFETCH(Rows, rows);
    QFETCH(bool, spanishFirst);
    QCOMPARE(readsSpanishFirst(cellsOf(rows)), spanishFirst);
}

void PeerFilesTest::reportSaysWhatWasLeftOutAndChanged_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("report");
    QTest::newRow("Anki, default options")
        << u"a.txt"_s << peerFile(u"anki_default.txt"_s)
        << u"The file \"a.txt\" was read as an Anki export (Notes in Plain Text): 6 pairs loaded.\n\nLeft out:\n"
           u"• 3 header lines\n• the tags column\n\nChanged:\n• formatting and sound references taken out of 5 words"_s;
    QTest::newRow("Anki, every column")
        << u"a.txt"_s << peerFile(u"anki_all_columns.txt"_s)
        << u"The file \"a.txt\" was read as an Anki export (Notes in Plain Text): 3 pairs loaded.\n\nLeft out:\n"
           u"• 6 header lines\n• the GUID, note type, deck and tags columns"_s;
    QTest::newRow("Anki, Spanish first")
        << u"a.txt"_s << peerFile(u"anki_spanish_first.txt"_s)
        << u"The file \"a.txt\" was read as an Anki export (Notes in Plain Text): 8 pairs loaded.\n\nLeft out:\n"
           u"• 5 header lines\n• the note type, deck and tags columns\n\nChanged:\n"
           u"• formatting and sound references taken out of 2 words\n"
           u"• the columns swapped, as the file has the Spanish first"_s;
    QTest::newRow("Parley")
        << u"v.kvtml"_s << peerFile(u"parley.kvtml"_s)
        << u"The file \"v.kvtml\" was read as a KWordQuiz or Parley file (KVTML): 2 pairs loaded.\n\n"
           u"Left out:\n• the español (México) column\n• 1 row without either word\n"
           u"• 1 row with a word on one side only"_s;
    QTest::newRow("KWordQuiz CSV") << u"w.csv"_s << peerFile(u"kwordquiz.csv"_s)
                                   << u"The file \"w.csv\" was read as a KWordQuiz CSV file: 2 pairs loaded.\n\n"
                                      u"Left out:\n• 2 header lines\n• 1 row without either word\n"
                                      u"• 1 row with a word on one side only"_s;
    QTest::newRow("KWordQuiz KVTML, rows with an empty side")
        << u"k.kvtml"_s << peerFile(u"kwordquiz_names_in_locale.kvtml"_s)
        << u"The file \"k.kvtml\" was read as a KWordQuiz or Parley file (KVTML): 2 pairs loaded.\n\n"
           u"Left out:\n• 1 row without either word\n• 1 row with a word on one side only"_s;
    QTest::newRow("KVTML 1, a third language")
        << u"t.kvtml"_s << peerFile(u"kvtml1_languages.kvtml"_s)
        << u"The file \"t.kvtml\" was read as a KWordQuiz or Parley file (KVTML): 2 pairs loaded.\n\n"
           u"Left out:\n• the German column\n• 1 row with a word on one side only"_s;
    QTest::newRow("Anki, pictures, sounds and cloze notes")
        << u"a.txt"_s << peerFile(u"anki_pictures_and_cloze.txt"_s)
        << u"The file \"a.txt\" was read as an Anki export (Notes in Plain Text): 2 pairs loaded.\n\nLeft out:\n"
           u"• 3 header lines\n• the note type column\n• 2 rows with a word on one side only\n"
           u"• 2 cloze notes, sentences with gaps\n\nChanged:\n• formatting and sound references taken out of 1 word"_s;
    QTest::newRow("Quizlet, a semicolon between cards")
        << u"q.txt"_s << peerFile(u"quizlet_semicolon_cards.txt"_s)
        << u"The file \"q.txt\" was read as Quizlet's export with a semicolon between cards: 3 pairs loaded."_s;
    QTest::newRow("Quizlet, comma export")
        << u"q.txt"_s << peerFile(u"quizlet_comma.txt"_s)
        << u"The file \"q.txt\" was read as comma-separated text, as Quizlet and spreadsheets export it: 4 pairs "
           u"loaded.\n\nLeft out:\n• 1 row with a word on one side only"_s;
    QTest::newRow("a spreadsheet's semicolons, one more column")
        << u"s.csv"_s << QByteArray("house;casa;1\n")
        << u"The file \"s.csv\" was read as semicolon-separated text, as spreadsheets export it: 1 pair loaded.\n\n"
           u"Left out:\n• 1 more column"_s;
    QTest::newRow("counted as the window counts")
        << u"big.csv"_s << QByteArray("house,casa\n").repeated(1200)
        << u"The file \"big.csv\" was read as comma-separated text, as Quizlet and spreadsheets export it: 1,200 pairs "
           u"loaded."_s;
    QTest::newRow("tab-delimited text, as it is") << u"t.txt"_s << peerFile(u"quizlet_tab.txt"_s) << QString();
}

void PeerFilesTest::reportSaysWhatWasLeftOutAndChanged()
{
    QFETCH(QString, fileName);
    QFETCH(QByteArray, content);
    QFETCH(QString, report);
    QCOMPARE(importReport(importBytes(content, fileName), fileName), report);
}

void PeerFilesTest::ankiHtmlBecomesPlainText_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("plain");
    QTest::newRow("plain already") << u"la casa"_s << u"la casa"_s;
    QTest::newRow("tags dropped") << u"<b>ser</b> <i>o</i> <span style=\"color: red\">estar</span>"_s
                                  << u"ser o estar"_s;
    QTest::newRow("breaks and block ends")
        << u"uno<br>dos<br/>tres<div>cuatro</div><p>cinco</p><li>seis</li>x"_s << u"uno dos tres cuatro cinco seis x"_s;
    QTest::newRow("line breaks") << u"uno\ndos\r\ntres"_s << u"uno dos tres"_s;
    QTest::newRow("sound references") << u"playa [sound:playa.mp3][sound:x.ogg]"_s << u"playa"_s;
    QTest::newRow("pictures") << u"<img src=\"perro.jpg\">perro"_s << u"perro"_s;
    QTest::newRow("blanks collapsed and trimmed") << u"  la&nbsp;&nbsp; playa  "_s << u"la playa"_s;
    QTest::newRow("named entities") << u"&ntilde;o&ntilde;o &iquest;qu&eacute;? &amp; &lt;b&gt; &quot;&apos;"_s
                                    << u"ñoño ¿qué? & <b> \"'"_s;
    QTest::newRow("numeric references") << u"&#241;&#xF1;&#XF1;&#128512;"_s << u"ñññ😀"_s;
    QTest::newRow("references to no character") << u"a&#0;b&#xD800;c&#99999999999;"_s << u"a\uFFFDb\uFFFDc\uFFFD"_s;
    QTest::newRow("not references") << u"AT&T &bogus; &#; &#x; &#12a; a < b > c [sound:"_s
                                    << u"AT&T &bogus; &#; &#x; &#12a; a < b > c [sound:"_s;
}

void PeerFilesTest::ankiHtmlBecomesPlainText()
{
    QFETCH(QString, html);
    QFETCH(QString, plain);
    QCOMPARE(plainTextOfHtml(html), plain);
}
