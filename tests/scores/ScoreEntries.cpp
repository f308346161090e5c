// Writes high-score entries compactly in tests: "name:score", split at the last colon.
#include "tests/scores/ScoreEntries.h"

using namespace Qt::StringLiterals;

// Turns the compact strings of the tests into score entries, file bytes and back. fileOfEntries()
// goes through entriesOf(), so bytes and entries are split by the same rule.
QList<ScoreEntry> entriesOf(const QStringList& compact)
{
    QList<ScoreEntry> entries;
    for (const QString& entry : compact) {
        // The last colon is taken so that a name may hold colons: "A:B:5" gives the name "A:B" and
        // the score "5".
        const qsizetype colon = entry.lastIndexOf(u':');
        entries.append({entry.left(colon), entry.mid(colon + 1)});
    }
    return entries;
}

QStringList compactOf(const QList<ScoreEntry>& entries)
{
    QStringList compact;
    for (const ScoreEntry& entry : entries)
        compact.append(entry.name + u':' + entry.score);
    return compact;
}

QByteArray fileOfEntries(const QStringList& compact)
{
    QByteArray bytes;
    for (const ScoreEntry& entry : entriesOf(compact))
        bytes += (entry.name + u'\t' + entry.score + u'\n').toUtf8();
    return bytes;
}

QStringList compactOf(const Rows& rows)
{
    QStringList compact;
    for (const QStringList& row : rows)
        compact.append(row.join(u':'));
    return compact;
}
