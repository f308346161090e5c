// The Maintenance window's Load File: the game's own files, other programs' files, Anki's
// packages, the files it refuses, and long cells and line breaks kept through the quit.
#pragma once

#include "tests/wordlist/MaintenanceWindowTest.h"

class MaintenanceLoadFileTest final : public MaintenanceWindowTest
{
    Q_OBJECT

private Q_SLOTS:
    void loadFile_data();
    void loadFile();
    void loadFileCancelledStillSortsAndCounts();
    void refusedFileKeepsTheList_data();
    void refusedFileKeepsTheList();
    void loadFileOfAnotherProgram_data();
    void loadFileOfAnotherProgram();
    void loadFileOfAnAnkiPackage();
    void loadFileWithTheSpanishFirstAsks_data();
    void loadFileWithTheSpanishFirstAsks();
    void fieldWithLineBreaksSurvivesTheQuit_data();
    void fieldWithLineBreaksSurvivesTheQuit();
    void longCellIsPaintedCutAndKeptWhole_data();
    void longCellIsPaintedCutAndKeptWhole();
};
