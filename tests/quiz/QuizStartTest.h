// Starting a test played through the main window: the pairs it needs, a full test, and the next one.
#pragma once

#include "tests/quiz/PlayedQuizTest.h"

class QuizStartTest final : public PlayedQuizTest
{
    Q_OBJECT

private Q_SLOTS:
    void thirtyPairsPlayAFullTest();
    void tooFewPairsOpenTheWordList();
    void quittingWhileWaitingForPairsQuits();
    void secondTestAfterAFinishedOne();
};
