// Writes high-score entries compactly in tests: "name:score", split at the last colon.
#pragma once

#include "scores/ScoreTable.h"

#include <QStringList>

class Listbox;
class ListModel;

QList<ScoreEntry> entriesOf(const QStringList& compact);
QStringList compactOf(const QList<ScoreEntry>& entries);
// The bytes of a score file holding these entries as lines of name, TAB, score, each ended by LF.
QByteArray fileOfEntries(const QStringList& compact);
// Every row of a high-score table, compactly.
QStringList rowsOf(const ListModel& rows);
// Every row a high-score list shows, compactly.
QStringList rowsOf(const Listbox& list);
