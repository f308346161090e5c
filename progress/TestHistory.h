// The record of finished tests: read when first needed, never before, and saved at every change.
#pragma once

#include "base/PlayerFile.h"
#include "progress/HistoryFile.h"

#include <QObject>

// The application makes the one record and gives it to what records tests and what shows them.
class TestHistory final : public QObject
{
    Q_OBJECT

public:
    // The last tests kept, and the most bytes their file may take: a test of the built-in list
    // takes about 1.7 KB, so the count bounds a record of ordinary words (1.7 MB) and the bytes
    // bound one of long cells, while each save and read of the whole file stays within some
    // tens of milliseconds. The test just finished is kept whatever its size.
    static constexpr qsizetype MostTests = 1000;
    static constexpr qsizetype MostBytes = 4 * 1024 * 1024;

    // The tests, oldest first, read from the file on first use. A file that cannot be read reads
    // as no test (readFailed), and is read again at the next use.
    const QList<TestRecord>& tests();
    // Adds a finished test, drops the oldest beyond the bounds and saves; nothing while the file
    // cannot be read, which is then never replaced.
    void record(TestRecord test);
    // Forgets every test and saves the empty record.
    void clear();

Q_SIGNALS:
    // The tests changed.
    void changed();
    // Raised when the file starts to be unreadable, not again until it has been read.
    void readFailed(const QString& path, const QString& reason);
    // Raised when a run of failed saves starts, not again until a save has succeeded.
    void saveFailed(const QString& path, const QString& reason);

private:
    bool ensureRead();
    void keepWithinBounds();
    void save();

    PlayerFile file_ = historyFile();
    bool read_ = false;
    QList<TestRecord> tests_;
    // The bytes each test takes in the file.
    QList<qsizetype> bytes_;
    FailureNotice readFailure_;
    FailureNotice saveFailure_;
};
