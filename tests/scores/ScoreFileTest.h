// The high-score file read and written without any window.
#pragma once

#include "tests/support/FileFixture.h"

#include <QObject>

// Gives each test an empty preferences folder of its own through init() and cleanup(); Qt Test
// runs a slot once for each row that the slot with the same name and "_data" adds.
class ScoreFileTest final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { fixture_.init(); }
    void cleanup() { fixture_.cleanup(); }

    void missingFileIsWrittenWithDefaults();
    void readsTheFirstTenLines_data();
    void readsTheFirstTenLines();
    void writesTenLinesOfNameTabScore();
    void unusableFileGivesDefaults_data();
    void unusableFileGivesDefaults();
    void unreadableFileIsToldAndKept_data();
    void unreadableFileIsToldAndKept();

private:
    FileFixture fixture_;
};
