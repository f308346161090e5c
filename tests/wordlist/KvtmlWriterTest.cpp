// Save File's KVTML, read back by Load File: the same rows, and only what XML can hold.
#include "tests/wordlist/KvtmlWriterTest.h"

#include "framework/core/Files.h"
#include "import/ImportFile.h"
#include "import/KvtmlReader.h"
#include "tests/support/FileBytes.h"
#include "tests/support/Rows.h"
#include "tests/wordlist/ImportedBytes.h"
#include "tests/wordlist/PeerFiles.h"
#include "wordlist/KvtmlWriter.h"

#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Rows go to a temporary file through writeKvtml and come back through readImportedRows, so writer
// and reader are checked against each other. writtenKvtml hands back the reason the stream gives
// on closing, or a null string when there is none, and each test compares that first, before it
// reads the file. One test compares rows alone, while the other also compares the file byte for
// byte.
QString writtenKvtml(const Rows& rows, const QString& path)
{
    const auto stream = FolderItem(path).CreateTextFile();
    // The writer asks for cells by row and column. The lambda returns a reference into rows, which
    // must therefore outlive the call.
    writeKvtml(*stream, int(rows.size()), [&rows](int row, int column) -> const QString& { return rows[row][column]; });
    const std::optional<FileFailure> failure = stream->Close();
    return failure ? failure->reason : QString();
}

} // namespace

void KvtmlWriterTest::kvtmlWrittenReadsBackTheSameRows()
{
    // The rows cover a full pair, each side empty, both sides empty, outer spaces, XML's own
    // special characters and an emoji outside the 16-bit range. The empty cells must come back
    // too, or the later rows would shift.
    const Rows rows{{u"dog"_s, u"perro"_s},
                    {u"book"_s, u""_s},
                    {u""_s, u"el ordenador"_s},
                    {u""_s, u""_s},
                    {u" spaces kept "_s, u"  dos  "_s},
                    {u"<b>&amp; \"quotes\" 'apostrophes'"_s, u"¿qué? ¡sí! ñ ü ’ 😀"_s}};
    QTemporaryDir folder;
    const QString path = folder.filePath(u"words.kvtml"_s);
    QCOMPARE(writtenKvtml(rows, path), QString());
    const ImportedRows read = readImportedRows(FolderItem(path));
    QCOMPARE(read.refusal, QString());
    QCOMPARE(read.form, FileForm::Kvtml);
    // The reader gives its cells in one flat run, so twelve cells are paired into the six rows
    // written.
    QCOMPARE(rowsOfCells(read.cells), rows);
}

void KvtmlWriterTest::kvtmlWrittenHoldsOnlyWhatXmlCan()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(u"words.kvtml"_s);
    // U+D800 is the first half of a surrogate pair, and without its second half it is no character
    // at all.
    const QString lone = QString(QChar(0xD800));
    QCOMPARE(writtenKvtml({{u"a\u0001b"_s, u"c"_s + lone + u"d\uFFFF"_s}}, path), QString());
    // U+0001, the lone surrogate and U+FFFF each become U+FFFD, which is EF BF BD in UTF-8. The
    // literals break after \xBD because a following b or d would be read as another hex digit.
    QCOMPARE(readFile(path), QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                        "<kvtml version=\"2.0\">\n"
                                        " <information>\n"
                                        "  <generator>Lexorino</generator>\n"
                                        "  <title>Lexorino word list</title>\n"
                                        " </information>\n"
                                        " <identifiers>\n"
                                        "  <identifier id=\"0\">\n"
                                        "   <name>English</name>\n"
                                        "   <locale>en</locale>\n"
                                        "  </identifier>\n"
                                        "  <identifier id=\"1\">\n"
                                        "   <name>Spanish</name>\n"
                                        "   <locale>es</locale>\n"
                                        "  </identifier>\n"
                                        " </identifiers>\n"
                                        " <entries>\n"
                                        "  <entry id=\"0\">\n"
                                        "   <translation id=\"0\">\n"
                                        "    <text>a\xEF\xBF\xBD"
                                        "b</text>\n"
                                        "   </translation>\n"
                                        "   <translation id=\"1\">\n"
                                        "    <text>c\xEF\xBF\xBD"
                                        "d\xEF\xBF\xBD</text>\n"
                                        "   </translation>\n"
                                        "  </entry>\n"
                                        " </entries>\n"
                                        "</kvtml>\n"));
    // Reading does not undo the replacement: the cells come back with U+FFFD in them.
    QCOMPARE(rowsOfCells(readImportedRows(FolderItem(path)).cells), (Rows{{u"a\uFFFDb"_s, u"c\uFFFDd\uFFFD"_s}}));
}
