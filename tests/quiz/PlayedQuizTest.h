// What the tests played through the main window share: the seeded draw, the program started
// with numbered pairs, and wrong answers up to a question.
#pragma once

#include "app/App.h"
#include "tests/support/Fixture.h"

#include <QObject>

class Window1;

// Answers with wrong choices and "Next" up to the given question.
void answerWrongUntil(Window1& window, int question);

// Each test class played through the main window derives from this one; Qt Test runs its init()
// and cleanup() around every test function of the class.
class PlayedQuizTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

protected:
    // Starts the program with a word list of numbered pairs.
    Window1& startWith(int pairs);

    Fixture fixture_;
    std::unique_ptr<App> app_;
};
