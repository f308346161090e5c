// Killing the program at any moment of a run leaves each file whole: old or new, never partial.
#pragma once

#include <QObject>

class CrashSafetyTest final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void killDuringQuitLeavesOldOrNewFiles_data();
    void killDuringQuitLeavesOldOrNewFiles();
    void killDuringFirstRunLeavesWholeFilesOrNone_data();
    void killDuringFirstRunLeavesWholeFilesOrNone();
    void leftoverTemporaryFilesAreRemoved();
};
