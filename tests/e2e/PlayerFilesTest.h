// The program's three files, and the record of tests, across whole runs: started as a separate process, ended by
// SIGTERM.
#pragma once

#include <QObject>

class PlayerFilesTest final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void firstRunWritesTheDefaults();
    void secondRunChangesNothing();
    void everySystemEndSavesTheFiles_data();
    void everySystemEndSavesTheFiles();
    void preferencesFile_data();
    void preferencesFile();
    void wordListFile_data();
    void wordListFile();
    void highScoreFileIsLeftAsItWas_data();
    void highScoreFileIsLeftAsItWas();
    void recordOfTestsIsLeftAsItWas_data();
    void recordOfTestsIsLeftAsItWas();
};
