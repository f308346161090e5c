// Every finished test recorded, and nothing else: the record's bounds, an unreadable record, and
// the faults a save may meet.
#include "tests/progress/TestRecordingTest.h"

#include "app/Startup.h"
#include "framework/core/TestSeams.h"
#include "framework/widgets/Dialogs.h"
#include "progress/Progress.h"
#include "progress/TestHistory.h"
#include "quiz/Window1.h"
#include "scores/Congratulations.h"
#include "tests/progress/ProgressPlay.h"
#include "tests/progress/SeededHistory.h"
#include "tests/quiz/QuizPlay.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/OddFiles.h"
#include "tests/support/SmallFileSystem.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <optional>

using namespace Qt::StringLiterals;

namespace {

// Expected when Repeat Mistakes is opened over an unreadable record: the tests played meanwhile
// must leave it nothing to ask.
const QString NoMistakes =
    u"No mistakes to repeat yet. Finish a test, and the words you miss will be asked first here."_s;

QString notRead(const QString& path, const QString& reason)
{
    return u"Your test record could not be read from the file \"%1\": %2. No test is recorded, and the file is left "
           u"as it is, while it cannot be read."_s.arg(path, reason);
}

// Whole seconds, because the record's times are read as Qt::ISODate, which carries no
// milliseconds: a start noted as 12:00:05.700 would come out later than a test recorded at
// 12:00:05.
QDateTime nowToTheSecond()
{
    return QDateTime::fromSecsSinceEpoch(QDateTime::currentSecsSinceEpoch(), Qt::UTC);
}

// A test of twenty numbered pairs that takes exactly bytes in the file, its first Spanish padded.
QByteArray testOfBytes(const QDateTime& ended, qsizetype bytes)
{
    QByteArray lines = testLines(ended, 1);
    // The closing tab in the search keeps "palabra 10" from matching. sizeof counts the
    // terminating null, hence the - 1, so padAt is the tab that ends the first Spanish text and
    // the padding lengthens that field alone. bytes has to be at least the unpadded size, or
    // nothing is inserted and the lines stay longer than asked.
    const qsizetype padAt = lines.indexOf("\tpalabra 1\t") + qsizetype(sizeof("\tpalabra 1")) - 1;
    return lines.insert(padAt, QByteArray(bytes - lines.size(), 'x'));
}

// Pairs whose English texts are each longer than a tenth of the record's bound.
QByteArray longWordList()
{
    // Every pair is long, so it doesn't matter which twenty are drawn: their English texts alone
    // come to 20 x 150,000 = 3,000,000 bytes, before the answers are counted.
    QByteArray lines;
    for (int pair = 1; pair <= 30; ++pair)
        lines += "word " + QByteArray::number(pair) + QByteArray(150'000, 'e') + "\tpalabra " +
                 QByteArray::number(pair) + '\n';
    return lines;
}

// FileSizeLimit is met on the ordinary preferences folder; the other two need a small file system
// mounted there, and their rows are skipped where that can't be done.
enum class Fault { FileSizeLimit, FullDisk, ReadOnlyFolder };

} // namespace

void TestRecordingTest::init()
{
    fixture_.init();
}

void TestRecordingTest::cleanup()
{
    // The application goes before the fixture it was started on. QTest runs cleanup() after a
    // failed check too, so a test that returns early leaves no application to the next one.
    app_.reset();
    fixture_.cleanup();
}

// Each question as asked and answered, once the last answer is judged and before the score is
// weighed against the table's.
void TestRecordingTest::finishedTestIsRecordedBeforeTheHighScoreCheck()
{
    app_ = startWithRecord(fixture_, numberedWordList(40));
    Window1& window = Window1::instance();
    QList<QStringList> linesWhenRecorded;
    bool scoreNotYetChecked = false;
    // The slot reads the file at the moment the record reports a change, so it sees what is on
    // disk by then. If the signal never came, the list would stay empty and the flag false, and
    // the checks below would fail.
    connect(&app_->history(), &TestHistory::changed, this, [&] {
        linesWhenRecorded = recordedLines(fixture_);
        scoreNotYetChecked = !window.quiz().newHighScore() && !Window::existingInstance<Congratulations>();
    });
    QStringList spanish, english, given;
    const QDateTime before = nowToTheSecond();
    playQuestions(window, [&](int question) {
        // Question and answer are noted before Enter is clicked, while the window still shows this
        // question.
        spanish.append(window.quiz().askedSpanish());
        english.append(window.quiz().state().CorrectAnswer);
        // Questions 4, 8, 12, 16 and 20 are missed, which leaves 15 right: -20 + 6 x 15 = 70, the
        // score expected in each line below.
        pickChoice(window, question % 4 != 0);
        given.append(window.ComboBox1->chosenText());
        QTest::mouseClick(window.Enter, Qt::LeftButton);
    });
    const QDateTime after = nowToTheSecond();

    QVERIFY(scoreNotYetChecked);
    // The score did earn a place in the table, so the missing window noted in the slot came from
    // the order of steps and not from a low score.
    QVERIFY(Window::existingInstance<Congratulations>());
    QCOMPARE(linesWhenRecorded.size(), 20);
    for (int question = 1; question <= 20; ++question) {
        const QStringList& line = linesWhenRecorded[question - 1];
        QCOMPARE(line.size(), 8);
        const QDateTime ended = QDateTime::fromString(line[0], Qt::ISODate);
        QVERIFY2(ended >= before && ended <= after, qPrintable(line[0]));
        QCOMPARE(line.mid(1, 3), (QStringList{u"70"_s, u"test"_s, QString::number(question)}));
        QCOMPARE(line.mid(4), (QStringList{spanish[question - 1], english[question - 1], given[question - 1],
                                           question % 4 != 0 ? u"right"_s : u"wrong"_s}));
        QCOMPARE(line[0], linesWhenRecorded.first()[0]);
    }
    // Weighing the score afterwards neither added to the record nor changed it.
    QCOMPARE(recordedLines(fixture_), linesWhenRecorded);
}

void TestRecordingTest::testEndedEarlyIsNotRecorded_data()
{
    QTest::addColumn<bool>("closeWindow");
    QTest::newRow("Quit button") << false;
    QTest::newRow("main window closed") << true;
}

// Before the last answer a test is not finished, however far it went.
void TestRecordingTest::testEndedEarlyIsNotRecorded()
{
    QFETCH(bool, closeWindow);
    app_ = startWithRecord(fixture_, numberedWordList(40));
    Window1& window = Window1::instance();
    playQuestions(window, [&](int question) {
        if (question < 20)
            answer(window, true);
        else if (closeWindow)
            window.close();
        else
            QTest::mouseClick(window.Quit, Qt::LeftButton);
    });

    // Quit ends the test and leaves the application running; closing the main window ends both.
    QCOMPARE(app_->isQuitting(), closeWindow);
    // The whole folder is compared, so even an empty record file would fail here.
    QCOMPARE(QDir(fixture_.preferencesFolder()).entryList(QDir::Files),
             (QStringList{u"lexorino.plist"_s, u"lexorinohighscores.txt"_s, u"lexorinomaintenance3.txt"_s}));
}

void TestRecordingTest::oldestTestLeavesBeyondAThousand()
{
    // Seeded tests end a minute apart, which keeps up to 1440 of them within one day of the first;
    // the last check relies on this to tell the played test from the seeded ones. Their first
    // pairs run from 1 to 20, so the highest pair used is 39, inside the list of forty.
    const QDateTime first = noonOf(2025, 1, 1);
    QByteArray seeded = HistoryHeader;
    for (int test = 0; test < TestHistory::MostTests; ++test)
        seeded += testLines(first.addSecs(60 * test), 1 + test % 20);
    app_ = startWithRecord(fixture_, numberedWordList(40), seeded);
    // A record exactly at the bound loses nothing on starting and isn't rewritten.
    QCOMPARE(fixture_.readPreferencesFile(HistoryFile), seeded);
    playTest(Window1::instance(), 20);

    const QList<QStringList> lines = recordedLines(fixture_);
    QCOMPARE(lines.size(), 20 * TestHistory::MostTests);
    QCOMPARE(lines.first()[0], first.addSecs(60).toString(Qt::ISODate));
    QCOMPARE(lines[19][0], first.addSecs(60).toString(Qt::ISODate));
    QCOMPARE(lines[20][0], first.addSecs(120).toString(Qt::ISODate));
    QCOMPARE(lines.last()[1], u"100"_s);
    QVERIFY(QDateTime::fromString(lines.last()[0], Qt::ISODate) > first.addDays(1));
}

void TestRecordingTest::oldestTestsLeaveBeyondTheBytes()
{
    // Three tests that fill the bound but for less than a test of short words takes.
    const qsizetype testBytes = (TestHistory::MostBytes - HistoryHeader.size() - 500) / 3;
    // The seeded file ends about 500 bytes short of the bound. Twenty new lines take more than
    // that, as each starts with a time of some twenty characters, so the oldest test has to go;
    // its padded size frees more than enough, so the second stays.
    const QList<QDateTime> ended{noonOf(2026, 1, 1), noonOf(2026, 1, 2), noonOf(2026, 1, 3)};
    const QByteArray seeded = HistoryHeader + testOfBytes(ended[0], testBytes) + testOfBytes(ended[1], testBytes) +
                              testOfBytes(ended[2], testBytes);
    app_ = startWithRecord(fixture_, numberedWordList(40), seeded);
    playTest(Window1::instance(), 20);

    const QList<QStringList> lines = recordedLines(fixture_);
    QCOMPARE(lines.size(), 60);
    QCOMPARE(lines[0][0], ended[1].toString(Qt::ISODate));
    QCOMPARE(lines[20][0], ended[2].toString(Qt::ISODate));
    QCOMPARE(lines[40][1], u"100"_s);
    QVERIFY(fixture_.readPreferencesFile(HistoryFile).size() <= TestHistory::MostBytes);
}

// The test just played is never dropped, even alone above the bound; the next one takes its place.
void TestRecordingTest::testLargerThanTheBoundIsKeptAlone()
{
    app_ = startWithRecord(fixture_, longWordList());
    Window1& window = Window1::instance();
    for (int test = 0; test < 2; ++test) {
        QStringList asked;
        playQuestions(window, [&](int) { answerAndNote(window, asked, true); });
        const QList<QStringList> lines = recordedLines(fixture_);
        QCOMPARE(lines.size(), 20);
        // The count alone would also fit a record still holding the first test; the Spanish texts
        // show that it is the one just played.
        for (int question = 0; question < 20; ++question)
            QCOMPARE(lines[question][4], asked[question]);
        // Guards the premise: were the file within the bound, keeping the test would prove
        // nothing.
        QVERIFY(fixture_.readPreferencesFile(HistoryFile).size() > TestHistory::MostBytes);
    }
}

void TestRecordingTest::unreadableRecordIsToldOnceAndKept_data()
{
    QTest::addColumn<FileKind>("kind");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("reason");
    const QByteArray record = HistoryHeader + testLines(noonOf(2026, 5, 1), 1, {2, 3});
    QTest::newRow("folder") << FileKind::Folder << QByteArray() << u"it is a folder, not a file"_s;
    QTest::newRow("pipe") << FileKind::Fifo << QByteArray() << u"it is not an ordinary file"_s;
    // The content is a well-formed record, so the failing read is the sole reason to refuse it.
    QTest::newRow("read failing part-way") << FileKind::FailingRead << record << u"Input/output error"_s;
    QTest::newRow("not a record") << FileKind::Ordinary << QByteArray("house\tcasa\n")
                                  << u"its first line does not name the columns of a test record"_s;
}

// The player is told once, nothing is recorded, and the file stays as it is, through two tests,
// the Progress window and Repeat Mistakes.
void TestRecordingTest::unreadableRecordIsToldOnceAndKept()
{
    QFETCH(FileKind, kind);
    QFETCH(QByteArray, content);
    QFETCH(QString, reason);
    const QString path = fixture_.preferencesFile(HistoryFile);
    makeFile(kind, path, content);
    app_ = startWithRecord(fixture_, numberedWordList(40));
    // Starting up says nothing about the record; the message waits until after this point.
    QCOMPARE(TestSeams::shownMessages(), QStringList());

    // One answer is queued for both tests, since the second must not bring the message again.
    TestSeams::answerNextMessage(MsgBoxOK);
    playTest(Window1::instance(), 20);
    playTest(Window1::instance(), 10);
    triggerMenuItem(u"ScoresShowProgress"_s);
    // The two tests just finished don't count here either, so they aren't kept in memory beside
    // the unreadable file.
    QCOMPARE(Progress::instance().Summary->text(), u"No test finished yet."_s);
    TestSeams::answerNextMessage(MsgBoxOK);
    triggerMenuItem(u"ScoresRepeatMistakes"_s);

    QCOMPARE(TestSeams::shownMessages(), (QStringList{notRead(path, reason), NoMistakes}));
    // A file whose reads fail is still an ordinary file by kind.
    QCOMPARE(kindOf(path), kind == FileKind::FailingRead ? FileKind::Ordinary : kind);
    // A folder has no content to compare, and opening a pipe to read could block with no writer at
    // the other end.
    if (kind != FileKind::Folder && kind != FileKind::Fifo)
        QCOMPARE(fixture_.readPreferencesFile(HistoryFile), content);
}

void TestRecordingTest::failedSaveKeepsTheOldFile_data()
{
    QTest::addColumn<Fault>("fault");
    QTest::addColumn<QString>("reason");
    QTest::newRow("file-size limit") << Fault::FileSizeLimit << u"File too large"_s;
    QTest::newRow("full disk") << Fault::FullDisk << u"No space left on device"_s;
    // Qt names the file it could not replace.
    QTest::newRow("read-only folder") << Fault::ReadOnlyFolder << u"Existing file %1 is not writable"_s;
}

void TestRecordingTest::failedSaveKeepsTheOldFile()
{
    QFETCH(Fault, fault);
    QFETCH(QString, reason);
    std::optional<SmallFileSystem> disk;
    if (fault != Fault::FileSizeLimit) {
        // Mounted before the files are written, as a mount hides what the folder held until then.
        disk.emplace(fixture_.preferencesFolder(), 1 << 20);
        if (!disk->failure().isEmpty())
            QSKIP(qPrintable(u"no small file system can be mounted here: "_s + disk->failure()));
    }
    const QByteArray old = HistoryHeader + testLines(noonOf(2026, 5, 1), 1, {2, 3});
    fixture_.writePreferencesFile(WordListFile, numberedWordList(40));
    fixture_.writePreferencesFile(HistoryFile, old);
    // The folder turns read-only once the word list and the record are in it, and before the
    // application starts.
    if (fault == Fault::ReadOnlyFolder)
        QVERIFY(disk->makeReadOnly());
    app_ = startLexorino();
    // Filled after the start, so that the save meets the full disk and start-up does not.
    if (fault == Fault::FullDisk)
        QVERIFY(disk->fill(u"filler"_s));
    std::optional<FileSizeLimit> limit;
    // Leaves 100 bytes above the old record, while twenty more lines need several hundred, so the
    // new record can't be written whole.
    if (fault == Fault::FileSizeLimit)
        limit.emplace(old.size() + 100);

    TestSeams::answerNextMessage(MsgBoxOK);
    playTest(Window1::instance(), 20);

    const QString path = fixture_.preferencesFile(HistoryFile);
    // The path goes into the reason as well, for the read-only row that names the file; the other
    // reasons have no place marker and keep their text.
    QCOMPARE(TestSeams::shownMessages(),
             QStringList{u"Your test record could not be saved to the file \"%1\": %2"_s.arg(path, reason.arg(path))});
    // Byte for byte the old record: a save that wrote straight over the file would have cut or
    // mixed it when the fault struck.
    QCOMPARE(fixture_.readPreferencesFile(HistoryFile), old);
}
