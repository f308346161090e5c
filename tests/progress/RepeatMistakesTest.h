// Repeat Mistakes: the words last missed asked first, each once, then a full test that enters no table.
#pragma once

#include "app/App.h"
#include "tests/support/Fixture.h"

#include <QObject>

class Window1;

class RepeatMistakesTest final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void messageInsteadOfATest_data();
    void messageInsteadOfATest();
    void duringATestTheTestGoesOn();
    void missedWordsComeFirstInRandomOrder();
    void mostRecentTwentyMissed();
    void pairAnsweredRightLeavesThePool();
    void pairTakenOutWhileWaitingIsSkipped();
    void neverTwoRightAnswers();
    void scoreEntersNoTable();

private:
    Window1& startWith(const QByteArray& wordList, const QByteArray& history);

    Fixture fixture_;
    std::unique_ptr<App> app_;
};
