// One copy per preferences folder: the folder's lock, and later starts handed over to the running copy.
#include "tests/framework/OneCopyTest.h"

#include "framework/core/TestSeams.h"
#include "framework/core/Timer.h"
#include "framework/network/OneCopy.h"

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <optional>

using namespace Qt::StringLiterals;

namespace {

const QString Name = u"lexorino"_s;

// Who holds the folder when a later start comes.
enum class Holder {
    // A running copy that brings its window to the front.
    AnsweringCopy,
    // A running copy with no window to bring forward, as while it quits.
    CopyWithoutWindow,
    // Only the lock, let go of while the start waits, as by a copy that has just quit.
    LockLetGo,
    // Only the lock, kept, with no one listening: a copy that hangs.
    LockKept,
};

// Expires a start's wait for an answer, once the event loop runs.
void expireAnswerLimitSoon(OneCopy& start)
{
    QTimer::singleShot(0, &start, [&start] {
        Timer* limit = start.findChild<Timer*>(u"AnswerLimit"_s);
        QVERIFY(limit);
        QVERIFY(TestSeams::fireTimer(*limit));
    });
}

} // namespace

void OneCopyTest::firstStartHoldsTheFolderUntilItEnds()
{
    const QString lock = fixture_.preferencesFile(Name + u".lock"_s);
    {
        OneCopy copy(fixture_.preferencesFolder(), Name);
        QCOMPARE(copy.start([] { return true; }), OneCopy::Start::Alone);
        QVERIFY(QFile::exists(lock));
    }
    QVERIFY(!QFile::exists(lock));
    OneCopy next(fixture_.preferencesFolder(), Name);
    QCOMPARE(next.start([] { return true; }), OneCopy::Start::Alone);
}

void OneCopyTest::laterStarts_data()
{
    QTest::addColumn<int>("holder");
    QTest::addColumn<OneCopy::Start>("start");
    QTest::addColumn<bool>("asked");
    QTest::newRow("a copy that comes to the front") << int(Holder::AnsweringCopy) << OneCopy::Start::HandedOver << true;
    QTest::newRow("a copy with no window to show")
        << int(Holder::CopyWithoutWindow) << OneCopy::Start::NoAnswer << true;
    QTest::newRow("a lock let go of during the wait") << int(Holder::LockLetGo) << OneCopy::Start::Alone << false;
    QTest::newRow("a lock kept, with no one listening") << int(Holder::LockKept) << OneCopy::Start::NoAnswer << false;
}

void OneCopyTest::laterStarts()
{
    QFETCH(int, holder);
    QFETCH(OneCopy::Start, start);
    QFETCH(bool, asked);
    const QString folder = fixture_.preferencesFolder();
    OneCopy later(folder, Name);
    std::optional<OneCopy> running;
    QLockFile lock(fixture_.preferencesFile(Name + u".lock"_s));
    int timesAsked = 0;
    switch (Holder(holder)) {
    case Holder::AnsweringCopy:
        running.emplace(folder, Name);
        QCOMPARE(running->start([&timesAsked] { return ++timesAsked > 0; }), OneCopy::Start::Alone);
        break;
    case Holder::CopyWithoutWindow:
        running.emplace(folder, Name);
        QCOMPARE(running->start([&] {
            ++timesAsked;
            expireAnswerLimitSoon(later);
            return false;
        }),
                 OneCopy::Start::Alone);
        break;
    case Holder::LockLetGo:
        QVERIFY(lock.tryLock());
        QTimer::singleShot(0, &later, [&lock] { lock.unlock(); });
        break;
    case Holder::LockKept:
        QVERIFY(lock.tryLock());
        expireAnswerLimitSoon(later);
        break;
    }

    QCOMPARE(later.start([] { return true; }), start);
    // Asked once, or again while it still has nothing to show.
    QCOMPARE(timesAsked > 0, asked);
    if (Holder(holder) == Holder::AnsweringCopy)
        QCOMPARE(timesAsked, 1);
    if (start != OneCopy::Start::Alone)
        return;
    // The start took the folder over, lock and socket: the next one is handed to it.
    OneCopy next(folder, Name);
    QCOMPARE(next.start([] { return true; }), OneCopy::Start::HandedOver);
}

void OneCopyTest::otherPaths_data()
{
    QTest::addColumn<bool>("sameFolder");
    QTest::addColumn<OneCopy::Start>("start");
    QTest::newRow("another folder") << false << OneCopy::Start::Alone;
    QTest::newRow("the same folder through a link") << true << OneCopy::Start::HandedOver;
}

void OneCopyTest::otherPaths()
{
    QFETCH(bool, sameFolder);
    QFETCH(OneCopy::Start, start);
    OneCopy running(fixture_.preferencesFolder(), Name);
    QCOMPARE(running.start([] { return true; }), OneCopy::Start::Alone);
    QTemporaryDir elsewhere;
    QVERIFY(elsewhere.isValid());
    QString folder = elsewhere.path();
    if (sameFolder) {
        folder = elsewhere.filePath(u"link"_s);
        QVERIFY(QFile::link(fixture_.preferencesFolder(), folder));
    }
    OneCopy later(folder, Name);
    QCOMPARE(later.start([] { return true; }), start);
}

void OneCopyTest::folderThatCannotHoldALockStillStarts()
{
    // A file where the folder should be: no lock can be made in it.
    fixture_.writePreferencesFile(u"not a folder"_s, "x");
    const QString folder = fixture_.preferencesFile(u"not a folder"_s);
    OneCopy copy(folder, Name);
    QCOMPARE(copy.start([] { return true; }), OneCopy::Start::Alone);
    OneCopy next(folder, Name);
    QCOMPARE(next.start([] { return true; }), OneCopy::Start::Alone);
}
