// Start-up order, one copy per preferences folder, the application's menu commands and the sound effects.
#pragma once

#include "app/App.h"
#include "tests/support/Fixture.h"

#include <QObject>

// Qt Test runs the private slots as tests, with init() and cleanup() around each one, and takes
// the rows of a test from the slot of the same name ending in _data.
class StartupTest final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { fixture_.init(); }
    void cleanup();

    void startsInOrder();
    void startUpMakesAndShowsOnlyTheMainWindow();
    void startUpTellsOfUnreadFilesInOrder();
    void quitButtonHidesTheScoresWindow();
    void quitButtonLeavesAClosedScoresWindowUnmade();
    void versionRecord();
    void showCommandsPlaceTheirWindows_data();
    void showCommandsPlaceTheirWindows();
    void maintenanceKeepsItsLeftEdge();
    void soundCommands_data();
    void soundCommands();
    void startUpLoadsNoSound();
    void soundsLoadOnceAndPlayWhenAsked();
    void closingTheMainWindowQuits();
    void systemEndIsANormalQuit();
    void secondStartBringsTheMainWindowForward_data();
    void secondStartBringsTheMainWindowForward();
    void unansweredSecondStartTellsThePlayer();

private:
    Fixture fixture_;
    // Declared after the fixture and so destroyed before it, the same order that cleanup() keeps.
    std::unique_ptr<App> app_;
};
