// The high-score table on its own, without a window: entering, the tenth score and re-reading.
#include "tests/scores/HighScoreTableTest.h"

#include "scores/HighScoreTable.h"
#include "tests/scores/ScoreEntries.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

const QString FileName = u"lexorinohighscores.txt"_s;

const QStringList TenPlayers{u"Ana:50"_s, u"Bo:40"_s, u"Cy:40"_s, u"Di:30"_s, u"Ed:20"_s,
                             u"Fe:10"_s,  u"Gu:8"_s,  u"Ha:6"_s,  u"Io:4"_s,  u"Jo:2"_s};

} // namespace

void HighScoreTableTest::enterKeepsTheBestTen_data()
{
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("score");
    QTest::addColumn<QStringList>("ranked");
    QTest::newRow("the best") << TenPlayers << u"Neu"_s << 60 << QStringList{u"Neu:60"_s} + TenPlayers.first(9);
    QTest::newRow("just above the tenth")
        << TenPlayers << u"Neu"_s << 3 << TenPlayers.first(9) + QStringList{u"Neu:3"_s};
    // Of the equal lowest entries the one below the others leaves: here the new one.
    QTest::newRow("equal to the tenth") << TenPlayers << u"Neu"_s << 2 << TenPlayers;
    QTest::newRow("a table out of order")
        << QStringList{u"A:0"_s,  u"B:30"_s, u"C:10"_s, u"D:30"_s, u"E:0"_s,
                       u"F:99"_s, u"G:10"_s, u"H:2"_s,  u"I:0"_s,  u"J:7"_s}
        << u"Neu"_s << 20 << QStringList{u"F:99"_s, u"B:30"_s, u"D:30"_s, u"Neu:20"_s, u"C:10"_s,
                                         u"G:10"_s, u"J:7"_s,  u"H:2"_s,  u"A:0"_s,    u"E:0"_s};
}

void HighScoreTableTest::enterKeepsTheBestTen()
{
    QFETCH(QStringList, stored);
    QFETCH(QString, name);
    QFETCH(int, score);
    QFETCH(QStringList, ranked);
    fixture_.writePreferencesFile(FileName, fileOfEntries(stored));
    HighScoreTable table;
    table.load();

    table.enter(name, score);
    QCOMPARE(compactOf(rowsOf(table.rows())), ranked);
    QCOMPARE(fixture_.readPreferencesFile(FileName), fileOfEntries(ranked));
}

// The score of the last place, which moves as entries come in.
void HighScoreTableTest::tenthScoreIsTheLastPlace()
{
    fixture_.writePreferencesFile(FileName, fileOfEntries(TenPlayers));
    HighScoreTable table;
    table.load();
    QCOMPARE(table.tenthScore(), 2.0);
    table.enter(u"Neu"_s, 60);
    QCOMPARE(table.tenthScore(), 4.0);
}

// The table is read at start-up; only a Scores window made after a closed one reads it again,
// and reads it whole rather than below what it holds.
void HighScoreTableTest::fileIsReadAgainOnlyForAWindowAfterAClose()
{
    fixture_.writePreferencesFile(FileName, fileOfEntries(TenPlayers));
    HighScoreTable table;
    table.load();
    QStringList edited = TenPlayers;
    edited[0] = u"Edited:99"_s;
    fixture_.writePreferencesFile(FileName, fileOfEntries(edited));

    table.prepareForWindow();
    QCOMPARE(compactOf(rowsOf(table.rows())), TenPlayers);
    table.readAgainForNextWindow();
    table.prepareForWindow();
    QCOMPARE(compactOf(rowsOf(table.rows())), edited);

    fixture_.writePreferencesFile(FileName, fileOfEntries(TenPlayers));
    table.prepareForWindow();
    QCOMPARE(compactOf(rowsOf(table.rows())), edited);
}
