// Files other programs write that Load File refuses or reads only in part: broken or empty files,
// what follows a KVTML root, and hostile XML.
#include "tests/wordlist/PeerFileRefusalsTest.h"

#include "import/ImportFile.h"
#include "import/KvtmlReader.h"
#include "import/LanguageJudge.h"
#include "tests/support/Rows.h"
#include "tests/wordlist/ImportedBytes.h"
#include "tests/wordlist/PeerFiles.h"

#include <QTcpServer>
#include <QTest>

using namespace Qt::StringLiterals;

void PeerFileRefusalsTest::brokenOrEmptyFilesAreRefused_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("reason");
    const QString noPair = u"it holds no pair of words"_s;
    const QString package = u"its zip archive is cut short or damaged"_s;
    QTest::newRow("Anki, a quote never closed")
        << u"a.txt"_s << QByteArray("#separator:tab\n#html:true\nhouse\tcasa\n\"never\tclosed\nhouse\tcasa\n")
        << u"a field in double quotes that starts on line 4 is never closed"_s;
    QTest::newRow("CSV, a quote never closed") << u"a.csv"_s << QByteArray("house,casa\n\"open,uno\ndos,tres\n")
                                               << u"a field in double quotes that starts on line 2 is never closed"_s;
    QTest::newRow("KVTML, tags that do not match")
        << u"a.kvtml"_s
        << QByteArray("<?xml version=\"1.0\"?>\n<kvtml version=\"2.0\">\n<entries>\n<entry>\n</entries>\n")
        << u"its XML is broken on line 5: Opening and ending tag mismatch"_s;
    QTest::newRow("KVTML, cut short") << u"a.kvtml"_s << QByteArray("<kvtml version=\"2.0\"><entries><entry>")
                                      << u"its XML is broken on line 1: Premature end of document"_s;
    QTest::newRow("KVTML of a later version")
        << u"a.kvtml"_s
        << QByteArray("<?xml version=\"1.0\"?>\n<kvtml version=\"3.0\"><e><o>dog</o><t>perro</t></e></kvtml>")
        << u"it is a KVTML file of version 3.0, which the game does not read; KWordQuiz and Parley save it as "
           u"version 2"_s;
    QTest::newRow("KVTML of Spanish words only") << u"verbos.kvtml"_s << peerFile(u"parley_spanish_only.kvtml"_s)
                                                 << u"it holds Spanish words only, with no English to pair them with"_s;
    QTest::newRow("KVTML of English words only") << u"a.kvtml"_s << kvtml({u"English"_s}, {u"en"_s}, {{u"dog"_s}})
                                                 << u"it holds English words only, with no Spanish to pair them with"_s;
    QTest::newRow("KVTML of Galician words only") << u"animais.kvtml"_s << peerFile(u"parley_galician_only.kvtml"_s)
                                                  << u"it holds Galician words only, neither English nor Spanish"_s;
    QTest::newRow("KVTML of French and English, named in the locales")
        << u"french.kvtml"_s << peerFile(u"kwordquiz_french_english.kvtml"_s)
        << u"it holds French and English words, no Spanish"_s;
    QTest::newRow("KVTML of English and German")
        << u"a.kvtml"_s << kvtml({u"Column 1"_s, u"Column 2"_s}, {u"English"_s, u"German"_s}, {{u"dog"_s, u"Hund"_s}})
        << u"it holds English and German words, no Spanish"_s;
    QTest::newRow("KVTML of Spanish and German, a column without a name")
        << u"a.kvtml"_s
        << kvtml({u"español"_s, u"Deutsch"_s, u"Front"_s}, {u""_s, u""_s, u""_s}, {{u"perro"_s, u"Hund"_s, u"dog"_s}})
        << u"it holds Spanish and German words, no English"_s;
    QTest::newRow("KVTML of Turkish and French")
        << u"a.kvtml"_s << kvtml({u"Türkçe"_s, u"Français"_s}, {u"tr"_s, u""_s}, {{u"köpek"_s, u"chien"_s}})
        << u"it holds Turkish and French words, neither English nor Spanish"_s;
    QTest::newRow("KVTML 1 of French and English")
        << u"a.kvtml"_s
        << QByteArray("<?xml version=\"1.0\"?>\n<kvtml encoding=\"UTF-8\"><e><o l=\"fr\">chien</o><t l=\"en\">dog</t>"
                      "</e></kvtml>")
        << u"it holds French and English words, no Spanish"_s;
    QTest::newRow("XML named as KVTML") << u"a.kvtml"_s << QByteArray("<html><body>dog</body></html>")
                                        << u"it is XML, but not a KVTML word list"_s;
    QTest::newRow("KVTML without entries")
        << u"a.kvtml"_s << kvtml({u"English"_s, u"Spanish"_s}, {u"en"_s, u"es"_s}, {}) << noPair;
    QTest::newRow("Anki, header lines only") << u"a.txt"_s << QByteArray("#separator:tab\n#html:true\n") << noPair;
    QTest::newRow("CSV, only the languages' names") << u"a.csv"_s << QByteArray("English,Spanish\n") << noPair;
    QTest::newRow("KWordQuiz CSV, no rows") << u"a.csv"_s << QByteArray("Title:\tx\nAuthor:\ty\n\t\n") << noPair;
    QTest::newRow("Anki package") << u"deck.apkg"_s << QByteArray("PK\x03\x04\x14\0\0\0\0\0collection.anki21", 27)
                                  << package;
    QTest::newRow("Anki package, renamed")
        << u"deck.zip"_s << QByteArray("PK\x03\x04\x14\0\0\0\0\0collection.anki2", 26) << package;
    QTest::newRow("another zip archive") << u"photos.zip"_s << QByteArray("PK\x03\x04\x14\0\0\0\0\0holiday.jpg", 21)
                                         << u"it is not a text file, as it holds NUL characters"_s;
}

void PeerFileRefusalsTest::brokenOrEmptyFilesAreRefused()
{
    QFETCH(QString, fileName);
    QFETCH(QByteArray, content);
    QFETCH(QString, reason);
    const ImportedRows imported = importBytes(content, fileName);
    QCOMPARE(imported.refusal, reason);
    // Not even the rows before the fault.
    QCOMPARE(rowsOfCells(imported.cells), Rows());
}

void PeerFileRefusalsTest::whatFollowsTheKvtmlRootIsJudgedWhereverBlocksEnd_data()
{
    QTest::addColumn<QByteArray>("after");
    QTest::addColumn<bool>("loads");
    QTest::newRow("blanks and a comment") << QByteArray("\n<!-- checked by hand -->\n") << true;
    QTest::newRow("another element") << QByteArray("<kvtml version=\"2.0\"/>") << false;
    QTest::newRow("badly encoded bytes") << QByteArray("<kv\xF3\xF3>\n") << false;
    QTest::newRow("a comment never closed") << QByteArray("\n<!-- never") << false;
}

void PeerFileRefusalsTest::whatFollowsTheKvtmlRootIsJudgedWhereverBlocksEnd()
{
    QFETCH(QByteArray, after);
    QFETCH(bool, loads);
    const Rows rows{{u"dog"_s, u"perro"_s}};
    const QByteArray words = kvtml({u"English"_s, u"Spanish"_s}, {u"en"_s, u"es"_s}, rows).chopped(1);
    // Load File reads the first 64 KiB at once, then the rest: the root's end falls within that
    // first read, or exactly at its end.
    constexpr qsizetype FirstRead = 64 * 1024;
    QByteArray endingTheFirstRead = words;
    endingTheFirstRead.insert(words.lastIndexOf("</kvtml>"), QByteArray(FirstRead - words.size(), ' '));
    QCOMPARE(endingTheFirstRead.size(), FirstRead);
    for (const QByteArray& root : {words, endingTheFirstRead}) {
        const ImportedRows imported = importBytes(root + after, u"words.kvtml"_s);
        QVERIFY2(imported.refusal.isEmpty() == loads, qPrintable(imported.refusal));
        QVERIFY2(loads || imported.refusal.startsWith(u"its XML is broken on line "_s), qPrintable(imported.refusal));
        QCOMPARE(rowsOfCells(imported.cells), loads ? rows : Rows());
    }
}

void PeerFileRefusalsTest::hostileXmlStaysHarmless_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<Rows>("rows");
    const QString entities = u"it declares XML entities of its own, which the game does not read"_s;
    const QByteArray entry = "<entries><entry><translation id=\"0\"><text>dog</text></translation>"
                             "<translation id=\"1\"><text>perro</text></translation></entry></entries></kvtml>";
    const QByteArray identifiers = "<identifiers><identifier id=\"0\"><locale>en</locale></identifier>"
                                   "<identifier id=\"1\"><locale>es</locale></identifier></identifiers>";
    QByteArray laughs = "<?xml version=\"1.0\"?>\n<!DOCTYPE kvtml [\n<!ENTITY lol \"lol\">\n";
    for (int i = 1; i < 10; ++i)
        laughs += u"<!ENTITY lol%1 \"%2\">\n"_s.arg(i)
                      .arg(u"&lol%1;"_s.arg(i == 1 ? QString() : QString::number(i - 1)).repeated(10))
                      .toUtf8();
    laughs += "]>\n<kvtml version=\"2.0\">" + identifiers +
              "<entries><entry><translation id=\"0\"><text>&lol9;</text></translation></entry></entries></kvtml>";
    QTest::newRow("entities that multiply") << laughs << entities << Rows{};
    QTest::newRow("an outside entity")
        << QByteArray("<!DOCTYPE kvtml [<!ENTITY secret SYSTEM \"file:///etc/passwd\">]>\n<kvtml version=\"2.0\">" +
                      identifiers +
                      "<entries><entry><translation id=\"0\"><text>&secret;</text></translation>"
                      "</entry></entries></kvtml>")
        << entities << Rows{};
    QTest::newRow("an entity never declared")
        << QByteArray(
               "<kvtml version=\"2.0\">" + identifiers +
               "<entries><entry><translation id=\"0\"><text>&secret;</text></translation></entry></entries></kvtml>")
        << u"its XML is broken on line 1: Entity 'secret' not declared"_s << Rows{};
    QByteArray nested =
        "<kvtml version=\"2.0\">" + identifiers + "<entries><entry><translation id=\"0\"><text>dog</text>";
    nested += QByteArray("<a>").repeated(100'000) + QByteArray("</a>").repeated(100'000);
    nested += "</translation><translation id=\"1\"><text>perro</text></translation></entry></entries></kvtml>";
    QTest::newRow("elements nested deep") << nested << QString() << Rows{{u"dog"_s, u"perro"_s}};
    const QString longText = u"palabra "_s.repeated(1'000'000);
    QTest::newRow("a field of megabytes")
        << QByteArray("<kvtml version=\"2.0\">" + identifiers +
                      "<entries><entry><translation id=\"0\"><text>dog</text>"
                      "</translation><translation id=\"1\"><text>" +
                      longText.toUtf8() + "</text></translation></entry></entries></kvtml>")
        << QString() << Rows{{u"dog"_s, longText}};
    // The reader never fetches a DTD; had it tried, the address would have taken it nowhere.
    QTest::newRow("an outside DTD") << QByteArray("<!DOCTYPE kvtml SYSTEM \"http://127.0.0.1:9/kvtml2.dtd\">\n"
                                                  "<kvtml version=\"2.0\">" +
                                                  identifiers + entry)
                                    << QString() << Rows{{u"dog"_s, u"perro"_s}};
}

void PeerFileRefusalsTest::hostileXmlStaysHarmless()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, reason);
    QFETCH(Rows, rows);
    QTcpServer server;
    QVERIFY(server.listen(QHostAddress::LocalHost));
    const QByteArray address = "127.0.0.1:" + QByteArray::number(server.serverPort());
    const ImportedRows imported = importBytes(content.replace("127.0.0.1:9", address), u"x.kvtml"_s);
    QCOMPARE(imported.refusal, reason);
    QCOMPARE(rowsOfCells(imported.cells), rows);
    QVERIFY(!server.waitForNewConnection(0));
}
