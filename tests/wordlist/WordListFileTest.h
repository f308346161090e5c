// The word-list file: read at start-up, written at quit, and the fallbacks around it.
#pragma once

#include "app/App.h"
#include "tests/support/Fixture.h"

#include <QObject>

class WordListFileTest final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { fixture_.init(); }
    void cleanup();

    void missingFileGivesTheDefaultListAndQuitWritesIt();
    void fileIsReadByItsRules_data();
    void fileIsReadByItsRules();
    void rowsSurviveQuitAndRestart();
    void unreadableFileIsKeptUnlessTheListChanges_data();
    void unreadableFileIsKeptUnlessTheListChanges();
    void failedSaveKeepsTheOldFileAndTellsOnce();

private:
    Fixture fixture_;
    std::unique_ptr<App> app_;
};
