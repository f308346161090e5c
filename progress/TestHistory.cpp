// The record of finished tests: read when first needed, never before, and saved at every change.
#include "progress/TestHistory.h"

#include <numeric>

using namespace Qt::StringLiterals;

// Hands out the list itself, not a copy, so what a caller sees changes with the next record() or
// clear().
const QList<TestRecord>& TestHistory::tests()
{
    // The result can be ignored: after a failed read tests_ is still empty, and the next call
    // tries the file again.
    ensureRead();
    return tests_;
}

void TestHistory::record(TestRecord test)
{
    if (!ensureRead())
        return;
    // The size is taken before the move empties test. Both lists grow together, since bytes_[i]
    // must be the size of tests_[i].
    bytes_.append(historyBytes(test));
    tests_.append(std::move(test));
    keepWithinBounds();
    save();
    Q_EMIT changed();
}

void TestHistory::clear()
{
    if (!ensureRead())
        return;
    tests_.clear();
    bytes_.clear();
    save();
    Q_EMIT changed();
}

// A missing file is an empty record: the file is made by the first test recorded.
bool TestHistory::ensureRead()
{
    if (read_)
        return true;
    const TextFileRead fileRead = file_.read(HistoryFileEncoding);
    std::optional<QList<TestRecord>> tests;
    std::optional<QString> failure;
    if (fileRead.stream) {
        tests = readHistoryLines(*fileRead.stream);
        if (!tests)
            failure = u"its first line does not name the columns of a test record"_s;
    } else if (fileRead.failure->kind == FileFailure::Kind::NoFile) {
        tests.emplace();
    } else {
        failure = fileRead.failure->reason;
    }
    // Told of success as well as failure, so that a new failure after a good read is announced
    // again.
    if (readFailure_.toTell(failure.has_value()))
        Q_EMIT readFailed(file_.item().path(), *failure);
    if (failure)
        return false;
    read_ = true;
    tests_ = std::move(*tests);
    bytes_.clear();
    for (const TestRecord& test : tests_)
        bytes_.append(historyBytes(test));
    // This trims the lists in memory only; the file itself shrinks at the next save.
    keepWithinBounds();
    return true;
}

void TestHistory::keepWithinBounds()
{
    qsizetype total = std::accumulate(bytes_.cbegin(), bytes_.cend(), historyHeaderBytes());
    qsizetype dropped = 0;
    // With 1003 short tests the loop stops at dropped = 3. The byte bound alone can't remove the
    // last test left.
    while (tests_.size() - dropped > MostTests || (total > MostBytes && tests_.size() - dropped > 1))
        total -= bytes_[dropped++];
    tests_.remove(0, dropped);
    bytes_.remove(0, dropped);
}

void TestHistory::save()
{
    const std::optional<FileFailure> failure =
        file_.save([this](TextOutputStream& stream) { writeHistoryLines(stream, tests_); });
    if (saveFailure_.toTell(failure.has_value()))
        Q_EMIT saveFailed(file_.item().path(), failure->reason);
}
