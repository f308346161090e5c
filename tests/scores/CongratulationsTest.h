// The new-entry window: its table, the name field and the ranking of a new high score.
#pragma once

#include "app/App.h"
#include "tests/support/Fixture.h"

#include <QObject>

class Congratulations;

class CongratulationsTest final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { fixture_.init(); }
    void cleanup();

    void windowMatchesItsTable();
    void nameFieldTakesTenLettersAndDigits_data();
    void nameFieldTakesTenLettersAndDigits();
    void enterRanksTheEntry_data();
    void enterRanksTheEntry();
    void enterRemakesAClosedScoresWindow();
    void nextHighScoreOffersTheLastName_data();
    void nextHighScoreOffersTheLastName();
    void closeBoxMakesNoEntry();
    void systemEndEntersAWaitingScore_data();
    void systemEndEntersAWaitingScore();
    void playerQuitLeavesTheTable();

private:
    // Starts the program with this high-score file; the entry window is then offered the points.
    void finishTest(const QByteArray& file, int points);

    Fixture fixture_;
    std::unique_ptr<App> app_;
    // The final score of the test the entry window is offered for.
    qint32 points_ = 0;
};
