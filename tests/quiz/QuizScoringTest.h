// A finished test's score and the high-score table: what enters it, with which points, and when.
#pragma once

#include "tests/quiz/PlayedQuizTest.h"

class QuizScoringTest final : public PlayedQuizTest
{
    Q_OBJECT

private Q_SLOTS:
    void twentyRightAnswersEnterTheTable();
    void entryAfterAWrongLastAnswerKeepsItAnswered();
    void entryDuringTheNextTestKeepsTheFinishedScore();
    void secondHighScoreEntersItsOwnPoints_data();
    void secondHighScoreEntersItsOwnPoints();
    void twentyWrongAnswersEnterNothing();
    void finalScoreAgainstTheTenthScore_data();
    void finalScoreAgainstTheTenthScore();
    void closedScoresWindowStaysClosedAndTheTableCounts();
};
