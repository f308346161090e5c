// The rules of a test without a window: scoring, the end of a test, judging, the high-score rule
// and the pairs left to ask.
#pragma once

#include <QObject>

class QuizRulesTest final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();

    void scoresEachAnswer_data();
    void scoresEachAnswer();
    void finishesAtTheTwentiethAnswer_data();
    void finishesAtTheTwentiethAnswer();
    void answerIsJudgedAsAnswersCompare_data();
    void answerIsJudgedAsAnswersCompare();
    void finalScoreAgainstTheTenthScore_data();
    void finalScoreAgainstTheTenthScore();
    void workingArraysHoldThePairsNotAsked_data();
    void workingArraysHoldThePairsNotAsked();
    void nextTestTakesTheListAsItIsNow();
    void runsFromTheFirstQuestionToTheLastAnswer();
};
