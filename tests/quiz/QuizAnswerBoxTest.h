// The answer box of the main window: its text judged, and a choice that is empty or erased.
#pragma once

#include "tests/quiz/PlayedQuizTest.h"

class QuizAnswerBoxTest final : public PlayedQuizTest
{
    Q_OBJECT

private Q_SLOTS:
    void boxTextIsJudged_data();
    void boxTextIsJudged();
    void emptyChoiceCannotBeConfirmed();
    void erasedChoiceCannotBeConfirmed_data();
    void erasedChoiceCannotBeConfirmed();
};
