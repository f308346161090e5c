// Repeat Mistakes: the words last missed asked first, each once, then a full test that enters no table.
#include "tests/progress/RepeatMistakesTest.h"

#include "framework/core/TestSeams.h"
#include "framework/widgets/Dialogs.h"
#include "quiz/Window1.h"
#include "scores/Congratulations.h"
#include "tests/progress/ProgressPlay.h"
#include "tests/progress/SeededHistory.h"
#include "tests/quiz/QuizPlay.h"
#include "tests/support/OnEachShow.h"
#include "wordlist/Maintenance.h"
#include "wordlist/WordList.h"

#include <QSet>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

const QString NoMistakes =
    u"No mistakes to repeat yet. Finish a test, and the words you miss will be asked first here."_s;
// Shown when there are misses on record but none of those pairs is in the word list any more.
// NoMistakes is for a record that leaves nothing to repeat.
const QString NotInList = u"The words you missed are no longer in the word list."_s;
const QString DuringATest = u"No repeating mistakes during a test!"_s;

// A set, because the order of the questions is random and the tests compare which words were
// asked.
QSet<QString> spanishOf(const QList<int>& pairs)
{
    QSet<QString> spanish;
    for (const int pair : pairs)
        spanish.insert(u"palabra %1"_s.arg(pair));
    return spanish;
}

// Both ends are included, so range(5, 12) holds eight numbers. It is empty when last is below
// first.
QList<int> range(int first, int last)
{
    QList<int> numbers;
    for (int number = first; number <= last; ++number)
        numbers.append(number);
    return numbers;
}

// Repeated texts fall together, so a size of 20 after twenty questions shows that none was asked
// twice.
QSet<QString> asSet(const QStringList& texts)
{
    return QSet<QString>(texts.cbegin(), texts.cend());
}

// A failed check leaves this function but not its caller, so it is best called last, as it is
// below.
void checkIdle(const Window1& window)
{
    QVERIFY(!window.quiz().running());
    QVERIFY(window.StartTest->isEnabled());
    QCOMPARE(window.QuestionNo->text(), u"0"_s);
}

} // namespace

void RepeatMistakesTest::init()
{
    fixture_.init();
}

void RepeatMistakesTest::cleanup()
{
    // The program is ended before the files it was started with are cleaned up.
    app_.reset();
    fixture_.cleanup();
}

Window1& RepeatMistakesTest::startWith(const QByteArray& wordList, const QByteArray& history)
{
    app_ = startWithRecord(fixture_, wordList, history);
    return Window1::instance();
}

void RepeatMistakesTest::messageInsteadOfATest_data()
{
    QTest::addColumn<QByteArray>("wordList");
    QTest::addColumn<QByteArray>("history");
    QTest::addColumn<QString>("message");
    const QByteArray list = numberedWordList(40);
    const QDateTime day = noonOf(2026, 6, 1);
    QTest::newRow("nothing recorded") << list << QByteArray() << NoMistakes;
    QTest::newRow("an empty record") << list << HistoryHeader << NoMistakes;
    // testLines without a list of misses makes a test with every answer right.
    QTest::newRow("nothing missed") << list << HistoryHeader + testLines(day, 1) << NoMistakes;
    // Pairs 3 and 4 are missed on the first day and answered right on the next. The later answer
    // counts, so nothing is left to repeat.
    QTest::newRow("every miss answered right since")
        << list << HistoryHeader + testLines(day, 1, {3, 4}) + testLines(day.addDays(1), 1) << NoMistakes;
    // The recorded test starts at pair 41, while the list ends at 40, so neither missed pair can
    // be found.
    QTest::newRow("missed words taken out of the list")
        << list << HistoryHeader + testLines(day, 41, {45, 50}) << NotInList;
    // Pairs match exactly, letter case too.
    Pairs changed = numberedPairs(40);
    // Index 2 is the third pair. Its English differs from the recorded one in the capital W alone.
    changed[2] = QStringList{u"Word 3"_s, u"palabra 3"_s};
    QTest::newRow("a missed word spelt otherwise")
        << wordListFile(changed) << HistoryHeader + testLines(day, 1, {3}) << NotInList;
}

void RepeatMistakesTest::messageInsteadOfATest()
{
    QFETCH(QByteArray, wordList);
    QFETCH(QByteArray, history);
    QFETCH(QString, message);
    Window1& window = startWith(wordList, history);
    // The answer must be waiting before the menu item is triggered, as the message is shown during
    // that call.
    TestSeams::answerNextMessage(MsgBoxOK);
    triggerMenuItem(u"ScoresRepeatMistakes"_s);

    QCOMPARE(TestSeams::shownMessages(), QStringList{message});
    checkIdle(window);
}

void RepeatMistakesTest::duringATestTheTestGoesOn()
{
    Window1& window = startWith(numberedWordList(40), HistoryHeader + testLines(noonOf(2026, 6, 1), 1, {3}));
    QTest::mouseClick(window.StartTest, Qt::LeftButton);
    // One wrong answer and a step on put the test at question 2 with a score of -1, a state that a
    // restart would visibly lose.
    answer(window, false);
    moveOn(window);
    // Noted before the menu item is tried, to show afterwards that the refusal changed neither the
    // question nor its choices.
    const QString spanish = window.quiz().askedSpanish();
    const QStringList choices = choicesOf(window);
    TestSeams::answerNextMessage(MsgBoxOK);
    triggerMenuItem(u"ScoresRepeatMistakes"_s);

    QCOMPARE(TestSeams::shownMessages(), QStringList{DuringATest});
    QVERIFY(window.quiz().running());
    QVERIFY(!window.quiz().repeating());
    QCOMPARE(window.QuestionNo->text(), u"2"_s);
    QCOMPARE(window.quiz().askedSpanish(), spanish);
    QCOMPARE(choicesOf(window), choices);
    QCOMPARE(window.NPoints->text(), u"-1"_s);
}

// Missed again, the words stay in the pool from one Repeat Mistakes to the next, asked in a new
// order each time and each once, before random words fill the test up to twenty.
void RepeatMistakesTest::missedWordsComeFirstInRandomOrder()
{
    const QSet<QString> missed = spanishOf({2, 5, 9, 13});
    Window1& window = startWith(numberedWordList(40), HistoryHeader + testLines(noonOf(2026, 6, 1), 1, {2, 5, 9, 13}));
    QSet<QStringList> orders;
    for (const quint64 seed : {1, 2, 3, 4, 5, 6}) {
        // A fixed seed makes each round repeatable, and a different one per round gives the order
        // a chance to change.
        TestSeams::seedRandom(seed);
        QStringList asked;
        // The four missed words are answered wrong again and the others right, so the next round
        // starts with the same four and no more.
        playRepeatTest(window, asked, [&](const QString& spanish) { return !missed.contains(spanish); });
        // A failed check inside playRepeatTest returns from that function alone. Going on could
        // call first(4) on a list with fewer than four entries.
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(asSet(asked.first(4)), missed);
        QCOMPARE(asSet(asked).size(), 20);
        QVERIFY(window.TestOver->isVisible());
        orders.insert(asked.first(4));
    }
    // Six rounds must give at least two different orders. Asking for six would fail on a chance
    // repeat.
    QVERIFY2(orders.size() > 1, "every Repeat Mistakes asked the missed words in the same order");
}

// The twenty missed most recently: the later test's, from its last question, then the earlier one's.
void RepeatMistakesTest::mostRecentTwentyMissed()
{
    const QDateTime day = noonOf(2026, 6, 1);
    // Twenty-four pairs are missed, four more than a test holds. The later test gives 32 down to
    // 21, twelve pairs, and the earlier one 12 down to 5, eight more. Pairs 1 to 4 are left out.
    Window1& window = startWith(numberedWordList(40), HistoryHeader + testLines(day, 1, range(1, 12)) +
                                                          testLines(day.addDays(1), 21, range(21, 32)));
    QStringList asked;
    playRepeatTest(window, asked, [](const QString&) { return true; });

    QCOMPARE(asSet(asked), spanishOf(range(5, 12) + range(21, 32)));
}

void RepeatMistakesTest::pairAnsweredRightLeavesThePool()
{
    Window1& window = startWith(numberedWordList(40), HistoryHeader + testLines(noonOf(2026, 6, 1), 1, {2, 5}));
    QStringList asked;
    // Pair 2 is answered right and leaves the pool, while pair 5 is missed again and stays.
    playRepeatTest(window, asked, [](const QString& spanish) { return spanish != u"palabra 5"; });
    QCOMPARE(asSet(asked.first(2)), spanishOf({2, 5}));

    // Emptied so that first() below is the opening question of the second test. That test is
    // answered all right, which empties the pool and brings up the message at the end.
    asked.clear();
    playRepeatTest(window, asked, [](const QString&) { return true; });
    QCOMPARE(asked.first(), u"palabra 5"_s);

    TestSeams::answerNextMessage(MsgBoxOK);
    triggerMenuItem(u"ScoresRepeatMistakes"_s);
    QCOMPARE(TestSeams::shownMessages(), QStringList{NoMistakes});
}

// While the test waits for thirty pairs, the player takes a missed word out of the list: the test
// asks the others and never that one.
void RepeatMistakesTest::pairTakenOutWhileWaitingIsSkipped()
{
    // The list is one pair short of thirty, so the test has to wait for the maintenance window. Of
    // the missed pairs 3 and 4, the first is about to go.
    Window1& window = startWith(numberedWordList(29), HistoryHeader + testLines(noonOf(2026, 6, 1), 1, {3, 4}));
    Maintenance& maintenance = Maintenance::instance();
    WordList& words = app_->words();
    // Set up before Repeat Mistakes is chosen, because these steps have to run when the
    // maintenance window comes up in the middle of that call.
    OnEachShow player(maintenance, [&](int) {
        for (int row = 0; row < words.count(); ++row) {
            if (words.rows().cell(row, 0) == u"word 3") {
                words.removeRow(row);
                // The rows move up after a removal, so the search stops here and does not go on
                // with a stale row number.
                break;
            }
        }
        // 29 pairs less one and plus two make 30, just enough for the test to start once the
        // window is closed.
        words.add(u"word 30"_s, u"palabra 30"_s);
        words.add(u"word 31"_s, u"palabra 31"_s);
        maintenance.CloseWindow->Push();
    });
    TestSeams::answerNextMessage(MsgBoxOK);
    QStringList asked;
    playRepeatTest(window, asked, [](const QString&) { return true; });

    QCOMPARE(TestSeams::shownMessages().size(), 1);
    // Pair 4 is the one missed word still in the list, so it must open the test.
    QCOMPARE(asked.first(), u"palabra 4"_s);
    QVERIFY(!asked.contains(u"palabra 3"_s));
    QCOMPARE(asSet(asked).size(), 20);
}

// Where another pair shares the missed word's Spanish, its English is a second right answer and
// is never offered; an English held by two pairs is offered once.
void RepeatMistakesTest::neverTwoRightAnswers()
{
    // "home" gives palabra 2 a second English word, and "word 7" stands for both palabra 7 and
    // palabra 77. These are the two ways a choice could be doubtful.
    const Pairs pairs = numberedPairs(40, {{u"home"_s, u"palabra 2"_s}, {u"word 7"_s, u"palabra 77"_s}});
    Window1& window = startWith(wordListFile(pairs), HistoryHeader + testLines(noonOf(2026, 6, 1), 1, {2}));
    // The wrong choices are drawn at random, so one round might miss "home" or a doubled "word 7"
    // by luck. Twelve seeds make that less likely.
    for (quint64 seed = 1; seed <= 12; ++seed) {
        TestSeams::seedRandom(seed);
        triggerMenuItem(u"ScoresRepeatMistakes"_s);
        QCOMPARE(window.quiz().askedSpanish(), u"palabra 2"_s);
        const QStringList choices = choicesOf(window);
        QCOMPARE(choices.size(), 10);
        QCOMPARE(choices.count(u"word 2"_s), 1);
        QVERIFY(!choices.contains(u"home"_s));
        QCOMPARE(asSet(choices).size(), 10);
        // Ends the test before the next round, since the menu item is refused while one is
        // running. No question was answered, so palabra 2 is still the word to repeat.
        QTest::mouseClick(window.Quit, Qt::LeftButton);
    }
}

void RepeatMistakesTest::scoreEntersNoTable()
{
    Window1& window = startWith(numberedWordList(40), HistoryHeader + testLines(noonOf(2026, 6, 1), 1, {2}));
    // Taken before the test, to show afterwards that even a full score of 100 leaves the score
    // file as it was.
    const QByteArray scores = fixture_.readPreferencesFile(ScoreFile);
    QStringList asked;
    playRepeatTest(window, asked, [](const QString&) { return true; });

    QCOMPARE(window.NPoints->text(), u"100"_s);
    QVERIFY(window.TestOver->isVisible());
    QVERIFY(window.StartTest->isEnabled() && window.StartTest->isDefault());
    QVERIFY(!window.quiz().newHighScore());
    QVERIFY(!Window::existingInstance<Congratulations>());
    QCOMPARE(fixture_.readPreferencesFile(ScoreFile), scores);
    const QStringList last = recordedLines(fixture_).last();
    // The cells after the date are the score, the kind and the question number. So the test is
    // still recorded, as a repeat, to its twentieth question.
    QCOMPARE(last.mid(1, 3), (QStringList{u"100"_s, u"repeat"_s, u"20"_s}));
}
