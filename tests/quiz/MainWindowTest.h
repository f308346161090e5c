// The main window: its table, the idle state, keyboard play and its commands.
#pragma once

#include "app/App.h"
#include "tests/support/Fixture.h"

#include <QObject>

// Declares the main window's tests as private slots, which Qt Test runs one by one between init()
// and cleanup(), once per table row where a slot of the same name ending in _data exists.
class Window1;

class MainWindowTest final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void controlsMatchTheTable_data();
    void controlsMatchTheTable();
    void opensIdle();
    void supportButtonOpensTheOrderPage();
    void keyboardPlaysAWholeTest();
    void choiceBoxOpensAndPicksWithTheKeyboard();
    void longTextsArePaintedCutAndJudgedWhole();
    void editMenuLeavesTheQuestionAlone_data();
    void editMenuLeavesTheQuestionAlone();
    void wordListIsRefusedDuringATest_data();
    void wordListIsRefusedDuringATest();
    void startingATestHidesTheWordList();
    void quitButtonDiscardsTheTest();
    void replacedListIsLetGo();
    void closingSavesAndQuits();

private:
    Fixture fixture_;
    // Declared after fixture_, so it is destroyed first.
    std::unique_ptr<App> app_;
};
