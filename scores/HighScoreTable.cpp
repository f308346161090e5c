// The high-score table: ten names and scores, read at start-up and saved at every change.
#include "scores/HighScoreTable.h"

#include "framework/core/Text.h"
#include "scores/ScoreFile.h"

#include <utility>

using namespace Qt::StringLiterals;

QList<ScoreEntry> HighScoreTable::entries() const
{
    QList<ScoreEntry> entries;
    for (int row = 0; row < rows_.rowCount(); ++row)
        entries.append({rows_.cell(row, 0), rows_.cell(row, 1)});
    return entries;
}

void HighScoreTable::load()
{
    const ScoreFileRead read = readScoreFile(file_);
    std::vector<QString> cells;
    for (const ScoreEntry& entry : read.entries) {
        cells.push_back(entry.name);
        cells.push_back(entry.score);
    }
    rows_.clear();
    rows_.appendRows(std::move(cells));
    // The file is written only when the table changes, so it stays as it is until the player
    // enters, renames or clears a score.
    if (!read.failure.isEmpty())
        Q_EMIT readFailed(file_.item().path(), read.failure);
}

void HighScoreTable::save()
{
    const std::optional<QString> failure = writeScoreFile(file_, entries());
    if (saveFailure_.toTell(failure.has_value()))
        Q_EMIT saveFailed(file_.item().path(), *failure);
}

// The new entry joins below the ten as an eleventh row, which the bubble sort ranks and the
// save leaves out.
void HighScoreTable::enter(const QString& name, qint32 score)
{
    rows_.appendRows({name, Str(score)});
    QList<ScoreEntry> ranked = entries();
    bubbleSortScores(ranked);
    showEntries(ranked);
    save();
    rows_.removeRowAt(int(ScoreTableSize));
}

void HighScoreTable::clear()
{
    for (int row = 0; row < int(ScoreTableSize); ++row) {
        rows_.setCell(row, 0, QString());
        rows_.setCell(row, 1, u"0"_s);
    }
    save();
}

double HighScoreTable::tenthScore() const
{
    return Val(rows_.cell(int(ScoreTableSize) - 1, 1));
}

void HighScoreTable::readAgainForNextWindow()
{
    readAgain_ = true;
}

void HighScoreTable::prepareForWindow()
{
    if (!std::exchange(readAgain_, false))
        return;
    load();
}

void HighScoreTable::showEntries(const QList<ScoreEntry>& entries)
{
    for (int row = 0; row < int(entries.size()); ++row) {
        rows_.setCell(row, 0, entries[row].name);
        rows_.setCell(row, 1, entries[row].score);
    }
}
