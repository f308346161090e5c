// One copy per preferences folder: the folder's lock, and later starts handed over to the running copy.
#pragma once

#include "tests/support/FileFixture.h"

#include <QObject>

class OneCopyTest final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { fixture_.init(); }
    void cleanup() { fixture_.cleanup(); }

    void firstStartHoldsTheFolderUntilItEnds();
    void laterStarts_data();
    void laterStarts();
    void otherPaths_data();
    void otherPaths();
    void folderThatCannotHoldALockStillStarts();

private:
    FileFixture fixture_;
};
