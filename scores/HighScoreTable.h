// The high-score table: ten names and scores, read at start-up and saved at every change.
#pragma once

#include "framework/core/ListModel.h"
#include "scores/ScoreFile.h"
#include "scores/ScoreTable.h"

#include <QObject>

// Rows 0 to 9 are the table, best first: column 0 the name, column 1 the score text. The
// application makes the one table and gives it to the windows that show and change it.
class HighScoreTable final : public QObject
{
    Q_OBJECT

public:
    const ListModel& rows() const { return rows_; }
    ListModel& rows() { return rows_; }
    // The entries of every row, best first.
    QList<ScoreEntry> entries() const;

    // Reads the high-score file in place of the rows, writing the default file first when there
    // is none (readFailed when it cannot be read).
    void load();
    // Writes rows 0 to 9 to the file (saveFailed when that fails).
    void save();
    // Ranks a new entry into the table and saves it; the lowest of the eleven entries leaves.
    void enter(const QString& name, qint32 score);
    // Empties every name and sets every score to "0", then saves.
    void clear();
    // The numeric value of the tenth entry's score, which a new high score must beat.
    double tenthScore() const;

    // A Scores window closed with its close box takes its rows along: the next one made reads
    // the file again.
    void readAgainForNextWindow();
    // Called as a Scores window is made: reads the file again when the last one was closed.
    void prepareForWindow();

Q_SIGNALS:
    void readFailed(const QString& path, const QString& reason);
    // Raised when a run of failed saves starts, not again until a save has succeeded.
    void saveFailed(const QString& path, const QString& reason);

private:
    void showEntries(const QList<ScoreEntry>& entries);

    PlayerFile file_ = highScoreFile();
    ListModel rows_{nullptr, 2};
    bool readAgain_ = false;
    // A rename saves at every keystroke.
    FailureNotice saveFailure_;
};
