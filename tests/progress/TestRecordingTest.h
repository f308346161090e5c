// Every finished test recorded, and nothing else: the record's bounds, an unreadable record, and
// the faults a save may meet.
#pragma once

#include "app/App.h"
#include "tests/support/Fixture.h"

#include <QObject>

class TestRecordingTest final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void finishedTestIsRecordedBeforeTheHighScoreCheck();
    void testEndedEarlyIsNotRecorded_data();
    void testEndedEarlyIsNotRecorded();
    void oldestTestLeavesBeyondAThousand();
    void oldestTestsLeaveBeyondTheBytes();
    void testLargerThanTheBoundIsKeptAlone();
    void unreadableRecordIsToldOnceAndKept_data();
    void unreadableRecordIsToldOnceAndKept();
    void failedSaveKeepsTheOldFile_data();
    void failedSaveKeepsTheOldFile();

private:
    Fixture fixture_;
    std::unique_ptr<App> app_;
};
