// The Maintenance window's Save File: what it writes, in which form, a failed save, and the
// file read back by Load File.
#pragma once

#include "tests/wordlist/MaintenanceWindowTest.h"

class MaintenanceSaveFileTest final : public MaintenanceWindowTest
{
    Q_OBJECT

private Q_SLOTS:
    void saveThenLoadGivesTheSameRows();
    void kvtmlSavedLoadsBackTheSameList();
    void saveWritesRowLinesOnly();
    void failedSaveFileKeepsTheOldFile_data();
    void failedSaveFileKeepsTheOldFile();
    void saveDialogGivesTheChosenTypeItsEnding_data();
    void saveDialogGivesTheChosenTypeItsEnding();
};
