// The word list on its own, without a window: reading, saving, sorting and the kept unread file.
#include "tests/wordlist/WordListTest.h"

#include "base/DefaultWordList.h"
#include "tests/support/FileBytes.h"
#include "tests/support/OddFiles.h"
#include "tests/support/Rows.h"
#include "wordlist/WordList.h"

#include <QFile>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Checks the word list through its public calls and through the file it leaves in the fixture's
// preferences folder. Each data-driven slot takes its rows from the _data slot of the same name,
// and expected file contents are compared byte for byte. A save is checked by reading the file
// back and by loading it into a second list. The read-failure cases start from a file that exists
// but cannot be read, then follow what a save does to it.
const QString FileName = u"lexorinomaintenance3.txt"_s;

// What happens to the list after its file could not be read.
enum class Change { None, Added, Replaced, DefaultList };

// Brings about one kind of change between the failed load and the save, so that a single test body
// serves the four data rows. None must leave the list wholly untouched, as any edit would count as
// a change.
void make(WordList& list, Change change)
{
    switch (change) {
    case Change::None:
        return;
    case Change::Added:
        list.add(u"dog"_s, u"perro"_s);
        return;
    case Change::Replaced:
        // Cells are given flat, English then Spanish, so these two strings make one row.
        list.replaceRows({u"dog"_s, u"perro"_s});
        return;
    case Change::DefaultList:
        list.useDefaultList();
        return;
    }
}

} // namespace

void WordListTest::missingFileGivesTheDefaultList()
{
    WordList list;
    list.load();
    Rows builtIn;
    for (const WordPair& pair : defaultWordList())
        builtIn.append({pair.english, pair.spanish});
    QCOMPARE(builtIn.size(), 1840);
    QCOMPARE(rowsOf(list.rows()), builtIn);
    // The file comes into being at the first save, not at the reading.
    QVERIFY(!QFile::exists(fixture_.preferencesFile(FileName)));

    // Putting a foreign row in first shows that the default list replaces what is there and is not
    // appended to it.
    list.clear();
    list.add(u"zzz"_s, u"z"_s);
    list.useDefaultList();
    QCOMPARE(rowsOf(list.rows()), builtIn);
}

void WordListTest::rowsSurviveSaveAndLoad_data()
{
    QTest::addColumn<Rows>("rows");
    QTest::addColumn<QByteArray>("file");
    // An empty file is an empty list, never the default one.
    QTest::newRow("no rows") << Rows{} << QByteArray();
    QTest::newRow("empty cells") << Rows{{u"no Spanish"_s, u""_s}, {u""_s, u"sin inglés"_s}, {u""_s, u""_s}}
                                 << QByteArray("no Spanish\t\n\tsin inglés\n\t\n");
    QTest::newRow("spaces and marks") << Rows{{u"  spaced "_s, u" ¿qué? "_s}, {u"I’m"_s, u"ñ ü"_s}}
                                      << QByteArray("  spaced \t ¿qué? \nI’m\tñ ü\n");
    QTest::newRow("order as added") << Rows{{u"zebra"_s, u"cebra"_s}, {u"ant"_s, u"hormiga"_s}}
                                    << QByteArray("zebra\tcebra\nant\thormiga\n");
}

void WordListTest::rowsSurviveSaveAndLoad()
{
    QFETCH(Rows, rows);
    QFETCH(QByteArray, file);
    {
        // The first list is gone before the file is read, so the second can get its rows only from
        // the disk.
        WordList list;
        addRows(list.rows(), rows);
        list.save();
    }
    QCOMPARE(fixture_.readPreferencesFile(FileName), file);
    WordList again;
    again.load();
    QCOMPARE(rowsOf(again.rows()), rows);
}

void WordListTest::sortByIsStableAndAscending_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<Rows>("sorted");
    const QStringList ant{u"ant"_s, u"hormiga"_s};
    const QStringList bee1{u"Bee"_s, u"abeja"_s};
    // "Bee" and "bee" compare equal by English, so their order in the result, the same as in the
    // input, is what shows the sort to be stable.
    const QStringList bee2{u"bee"_s, u"zángano"_s};
    const QStringList nu{u"ñu"_s, u"gnu"_s};
    QTest::newRow("English") << 0 << Rows{ant, bee1, bee2, nu};
    QTest::newRow("Spanish") << 1 << Rows{bee1, nu, ant, bee2};
}

void WordListTest::sortByIsStableAndAscending()
{
    QFETCH(int, column);
    QFETCH(Rows, sorted);
    WordList list;
    addRows(list.rows(),
            {{u"ñu"_s, u"gnu"_s}, {u"Bee"_s, u"abeja"_s}, {u"ant"_s, u"hormiga"_s}, {u"bee"_s, u"zángano"_s}});
    list.sortBy(column);
    QCOMPARE(rowsOf(list.rows()), sorted);
    // A row added later is appended, and goes to its place at the next sort.
    list.add(u"ape"_s, u"mono"_s);
    QCOMPARE(list.rows().cell(4, 0), u"ape"_s);
    list.sortBy(column);
    // By English "ape" comes after "ant", at row 1; by Spanish "mono" falls between "hormiga" and
    // "zángano", at row 3.
    QCOMPARE(list.rows().cell(column == 0 ? 1 : 3, 0), u"ape"_s);
}

void WordListTest::unreadFileIsKeptUntilTheListChanges_data()
{
    QTest::addColumn<Change>("change");
    QTest::addColumn<QByteArray>("saved");
    const QByteArray kept = QByteArray("cat\tgato\n").repeated(100);
    QTest::newRow("unchanged") << Change::None << kept;
    QTest::newRow("a row added") << Change::Added << QByteArray("dog\tperro\n");
    QTest::newRow("rows loaded from a file") << Change::Replaced << QByteArray("dog\tperro\n");
    QTest::newRow("the default list") << Change::DefaultList << builtInWordListBytes();
}

void WordListTest::unreadFileIsKeptUntilTheListChanges()
{
    QFETCH(Change, change);
    QFETCH(QByteArray, saved);
    const QString path = fixture_.preferencesFile(FileName);
    makeFile(FileKind::FailingRead, path, QByteArray("cat\tgato\n").repeated(100));
    WordList list;
    // The spy must be in place before load(), which emits the signal while it runs.
    QSignalSpy readFailures(&list, &WordList::readFailed);
    list.load();
    QCOMPARE(readFailures, (QList<QVariantList>{{path, u"Input/output error"_s}}));
    QCOMPARE(list.count(), 0);

    make(list, change);
    // With no change the list is still empty here, yet the 900 bytes on disk must stay; writing
    // the empty list would wipe them.
    list.save();
    QCOMPARE(fixture_.readPreferencesFile(FileName), saved);
}
