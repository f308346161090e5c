// The high-score table: ten names and scores, read at start-up and saved at every change.
#pragma once

#include "framework/Dialogs.h"
#include "framework/ListModel.h"

#include <QObject>

// Rows 0 to 9 are the table, best first: column 0 the name, column 1 the score text. One table is
// made at start-up and shared by the windows that show and change it.
class HighScoreTable final : public QObject
{
    Q_OBJECT

public:
    // The table made first becomes the instance, until it is destroyed.
    HighScoreTable();
    ~HighScoreTable() override;

    // The table made at start-up.
    static HighScoreTable& instance();

    const ListModel& rows() const { return rows_; }
    ListModel& rows() { return rows_; }

    // Reads the high-score file, writing the default one first when there is none; the player is
    // told when it cannot be read.
    void load();
    // Writes rows 0 to 9 to the file; tells the player when that fails.
    void save();
    // Ranks a new entry into the table and saves it; the lowest of the eleven entries leaves.
    void enter(const QString& name, qint32 score);
    // Empties every name and sets every score to "0", then saves.
    void clear();
    // The numeric value of the tenth entry's score, which a new high score must beat.
    double tenthScore() const;

private:
    ListModel rows_{nullptr, 2};
    // A rename saves at every keystroke.
    FailureNotice saveFailure_;
};
