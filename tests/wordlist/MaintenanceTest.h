// The Maintenance window: its layout and every command on the word list.
#pragma once

#include "app/App.h"
#include "tests/support/Fixture.h"

#include <QObject>

class Maintenance;

class MaintenanceTest final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void layoutFollowsItsTable_data();
    void layoutFollowsItsTable();
    void windowOnlyHidesAndKeepsItsState();
    void addRow_data();
    void addRow();
    void returnAddsAfterTypingAndDeletesAfterAClick();
    void deleteSelectedRow();
    void editInPlaceEndsAsItsKeySays_data();
    void editInPlaceEndsAsItsKeySays();
    void clearTableAsksFirst_data();
    void clearTableAsksFirst();
    void useDefaultListRestoresTheBuiltInRows();
    void loadFile_data();
    void loadFile();
    void loadFileCancelledStillSortsAndCounts();
    void refusedFileKeepsTheList_data();
    void refusedFileKeepsTheList();
    void saveThenLoadGivesTheSameRows();
    void loadFileOfAnotherProgram_data();
    void loadFileOfAnotherProgram();
    void loadFileOfAnAnkiPackage();
    void loadFileWithTheSpanishFirstAsks_data();
    void loadFileWithTheSpanishFirstAsks();
    void kvtmlSavedLoadsBackTheSameList();
    void fieldWithLineBreaksSurvivesTheQuit_data();
    void fieldWithLineBreaksSurvivesTheQuit();
    void longCellIsPaintedCutAndKeptWhole_data();
    void longCellIsPaintedCutAndKeptWhole();
    void saveWritesRowLinesOnly();
    void failedSaveFileKeepsTheOldFile_data();
    void failedSaveFileKeepsTheOldFile();
    void saveDialogGivesTheChosenTypeItsEnding_data();
    void saveDialogGivesTheChosenTypeItsEnding();

private:
    // The Maintenance window with the given rows, as the player finds it.
    Maintenance& withRows(const QList<QStringList>& rows);
    QString documentPath(const QString& name) const;

    Fixture fixture_;
    std::unique_ptr<App> app_;
};
