// Whole tests played through the main window: scoring, the end of a test, the timers and sounds.
#pragma once

#include "app/App.h"
#include "tests/support/Fixture.h"

#include <QObject>

class Window1;

// startWith() leaves the running program in app_ and cleanup() drops it, so every test begins with
// a fresh start. Slots ending in _data are not tests themselves; Qt Test calls them for the rows
// of the slot they are named after.
class QuizEngineTest final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void twentyRightAnswersEnterTheTable();
    void entryAfterAWrongLastAnswerKeepsItAnswered();
    void entryDuringTheNextTestKeepsTheFinishedScore();
    void secondHighScoreEntersItsOwnPoints_data();
    void secondHighScoreEntersItsOwnPoints();
    void twentyWrongAnswersEnterNothing();
    void finalScoreAgainstTheTenthScore_data();
    void finalScoreAgainstTheTenthScore();
    void closedScoresWindowStaysClosedAndTheTableCounts();
    void thirtyPairsPlayAFullTest();
    void tooFewPairsOpenTheWordList();
    void quittingWhileWaitingForPairsQuits();
    void boxTextIsJudged_data();
    void boxTextIsJudged();
    void emptyChoiceCannotBeConfirmed();
    void erasedChoiceCannotBeConfirmed_data();
    void erasedChoiceCannotBeConfirmed();
    void sounds_data();
    void sounds();
    void timersAfterAnswers_data();
    void timersAfterAnswers();
    void timersLeftFromAnEndedQuestion_data();
    void timersLeftFromAnEndedQuestion();
    void timersLeftFromAFinishedTest_data();
    void timersLeftFromAFinishedTest();
    void nextStopsTheMoveOnOfARightAnswer();
    void secondTestAfterAFinishedOne();

private:
    // Starts the program with a word list of numbered pairs.
    Window1& startWith(int pairs);

    Fixture fixture_;
    // The window that startWith() returns lives no longer than the running program, so the
    // reference must not be used after a quit. Being declared last, this is destroyed before
    // fixture_.
    std::unique_ptr<App> app_;
};
