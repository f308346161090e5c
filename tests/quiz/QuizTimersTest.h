// The timers and sounds of a test played through the main window, and the timers an ended
// question or test leaves.
#pragma once

#include "tests/quiz/PlayedQuizTest.h"

class QuizTimersTest final : public PlayedQuizTest
{
    Q_OBJECT

private Q_SLOTS:
    void sounds_data();
    void sounds();
    void timersAfterAnswers_data();
    void timersAfterAnswers();
    void timersLeftFromAnEndedQuestion_data();
    void timersLeftFromAnEndedQuestion();
    void timersLeftFromAFinishedTest_data();
    void timersLeftFromAFinishedTest();
    void nextStopsTheMoveOnOfARightAnswer();
};
