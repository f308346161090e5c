// The bubble sort that ranks a new high score among the ten stored ones.
#include "tests/scores/ScoreTableTest.h"

#include "tests/scores/ScoreEntries.h"

#include <QTest>

using namespace Qt::StringLiterals;

// Gives bubbleSortScores() ten stored entries with the new one last, and compares the order of all
// eleven afterwards. The rows pin down three rules: higher scores come first, equal scores keep
// their order, and a score is ranked by the number its text starts with.
void ScoreTableTest::bubbleSortRanks_data()
{
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QStringList>("ranked");

    QStringList zeros;
    for (int i = 0; i < 10; ++i)
        zeros.append(u"Z%1:0"_s.arg(i));
    // The new entry passes all ten zeros, which must keep their order from Z0 to Z9.
    QTest::newRow("ten zeros and a 5") << zeros + QStringList{u"New:5"_s} << QStringList{u"New:5"_s} + zeros;

    // New:40 climbs past J up to D and stops below C:40, because an equal score is not passed. It
    // ends fourth.
    QTest::newRow("equal to entries above the tenth")
        << QStringList{u"A:50"_s, u"B:40"_s, u"C:40"_s, u"D:30"_s, u"E:20"_s,  u"F:10"_s,
                       u"G:8"_s,  u"H:6"_s,  u"I:4"_s,  u"J:2"_s,  u"New:40"_s}
        << QStringList{u"A:50"_s, u"B:40"_s, u"C:40"_s, u"New:40"_s, u"D:30"_s, u"E:20"_s,
                       u"F:10"_s, u"G:8"_s,  u"H:6"_s,  u"I:4"_s,    u"J:2"_s};

    QTest::newRow("above every entry") << QStringList{u"A:90"_s, u"B:80"_s, u"C:70"_s,   u"D:60"_s,
                                                      u"E:50"_s, u"F:40"_s, u"G:30"_s,   u"H:20"_s,
                                                      u"I:10"_s, u"J:5"_s,  u"New:100"_s}
                                       << QStringList{u"New:100"_s, u"A:90"_s, u"B:80"_s, u"C:70"_s,
                                                      u"D:60"_s,    u"E:50"_s, u"F:40"_s, u"G:30"_s,
                                                      u"H:20"_s,    u"I:10"_s, u"J:5"_s};

    // The stored rows are ranked as well, not just the new one: F:99 rises from sixth to first,
    // while B and D, both 30, stay in that order.
    QTest::newRow("stored rows out of order, equal ones keep theirs")
        << QStringList{u"A:0"_s,  u"B:30"_s, u"C:10"_s, u"D:30"_s, u"E:0"_s,   u"F:99"_s,
                       u"G:10"_s, u"H:2"_s,  u"I:0"_s,  u"J:7"_s,  u"New:20"_s}
        << QStringList{u"F:99"_s, u"B:30"_s, u"D:30"_s, u"New:20"_s, u"C:10"_s, u"G:10"_s,
                       u"J:7"_s,  u"H:2"_s,  u"A:0"_s,  u"E:0"_s,    u"I:0"_s};

    // New:3 stops below G:3 and above H:2. That pushes J:2 to index 10, the eleventh place, just
    // outside a table of ten.
    QTest::newRow("the last of equal lowest entries drops to row 10")
        << QStringList{u"A:9"_s, u"B:8"_s, u"C:7"_s, u"D:6"_s, u"E:5"_s,  u"F:4"_s,
                       u"G:3"_s, u"H:2"_s, u"I:2"_s, u"J:2"_s, u"New:3"_s}
        << QStringList{u"A:9"_s, u"B:8"_s,   u"C:7"_s, u"D:6"_s, u"E:5"_s, u"F:4"_s,
                       u"G:3"_s, u"New:3"_s, u"H:2"_s, u"I:2"_s, u"J:2"_s};

    // "7x" ranks above 4 and " 12" above both, so leading spaces and trailing letters do no harm.
    // Empty and wordy texts tie with the zeros in their old order, and -3 falls below them.
    QTest::newRow("texts that are no number count as 0")
        << QStringList{u"A:"_s,  u"B: "_s,   u"C:abc"_s, u"D:7x"_s, u"E:-3"_s, u"F: 12"_s,
                       u"G:0"_s, u"H:2.5"_s, u"I:"_s,    u"J:0"_s,  u"New:4"_s}
        << QStringList{u"F: 12"_s, u"D:7x"_s, u"New:4"_s, u"H:2.5"_s, u"A:"_s,  u"B: "_s,
                       u"C:abc"_s, u"G:0"_s,  u"I:"_s,    u"J:0"_s,   u"E:-3"_s};

    QTest::newRow("an empty name") << zeros + QStringList{u":5"_s} << QStringList{u":5"_s} + zeros;
}

void ScoreTableTest::bubbleSortRanks()
{
    QFETCH(QStringList, rows);
    QFETCH(QStringList, ranked);
    QList<ScoreEntry> entries = entriesOf(rows);
    // Sorts in place and drops nothing, so the expected list has eleven entries too.
    bubbleSortScores(entries);
    QCOMPARE(compactOf(entries), ranked);
}
