// The Scores window: its table, the file behind it, clearing, renaming and its life.
#pragma once

#include "app/App.h"
#include "tests/support/Fixture.h"

#include <QObject>

class Listbox;

class GameScoresTest final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { fixture_.init(); }
    void cleanup();

    void windowMatchesItsTable();
    void firstStartWritesTheDefaultFile();
    void readsAndRewritesFiles_data();
    void readsAndRewritesFiles();
    void clearScores_data();
    void clearScores();
    void renameInPlaceSavesEachChange_data();
    void renameInPlaceSavesEachChange();
    void closedWindowRereadsTheFileWhenShownAgain();
    void unusableFileKeepsTheTableInMemory();

private:
    void showScores();
    // Starts the program with a table of ten players and makes the Scores window active.
    Listbox& showTenPlayers();

    Fixture fixture_;
    std::unique_ptr<App> app_;
};
