// Writes high-score entries compactly in tests: "name:score", split at the last colon.
#pragma once

#include "scores/ScoreTable.h"
#include "tests/support/Rows.h"

#include <QStringList>

QList<ScoreEntry> entriesOf(const QStringList& compact);
QStringList compactOf(const QList<ScoreEntry>& entries);
// The bytes of a score file holding these entries as lines of name, TAB, score, each ended by LF.
QByteArray fileOfEntries(const QStringList& compact);
// Rows of name and score, compactly.
QStringList compactOf(const Rows& rows);
