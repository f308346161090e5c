// The new-entry window: its table, the name field and the ranking of a new high score.
#include "tests/scores/CongratulationsTest.h"

#include "app/Startup.h"
#include "framework/widgets/Listbox.h"
#include "scores/Congratulations.h"
#include "scores/GameScores.h"
#include "scores/HighScoreTable.h"
#include "tests/scores/ScoreEntries.h"

#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <csignal>

using namespace Qt::StringLiterals;

namespace {

const QString FileName = u"lexorinohighscores.txt"_s;

// Highest first, with a tie at 40 to show where an equal score goes. The table is full, so a new
// entry pushes out Jo:2.
const QStringList TenPlayers{u"Ana:50"_s, u"Bo:40"_s, u"Cy:40"_s, u"Di:30"_s, u"Ed:20"_s,
                             u"Fe:10"_s,  u"Gu:8"_s,  u"Ha:6"_s,  u"Io:4"_s,  u"Jo:2"_s};

// Distinct names let a test see which of the zeros drops out. Any score above 0 enters.
QStringList tenZeros()
{
    QStringList zeros;
    for (int i = 0; i < 10; ++i)
        zeros.append(u"Z%1:0"_s.arg(i));
    return zeros;
}

// As the main window does at the end of a test with a new high score.
Congratulations& showCongratulations(qint32 points)
{
    Congratulations& window = Congratulations::instance();
    // The place matters later: the scores window is expected at the same 600, 70.
    window.setLeft(600);
    window.setTop(70);
    // Needed at each showing, as the window may be the one used for an earlier score.
    window.offer(points);
    activate(&window);
    return window;
}

// A closed window is deleted and not just hidden, perhaps only once events run, so the wait is
// needed before instance() can make a new one. The caller's reference is not valid afterwards.
void closeWithCloseBox(Window& window)
{
    QPointer<Window> guard(&window);
    window.close();
    QTRY_VERIFY(guard.isNull());
}

} // namespace

// Runs after each test function. The application goes before the fixture clears up, so nothing of
// it is still at work by then.
void CongratulationsTest::cleanup()
{
    app_.reset();
    fixture_.cleanup();
}

// The file has to be in place before the application starts and can read it. The points are only
// kept here; showCongratulations() offers them.
void CongratulationsTest::finishTest(const QByteArray& file, int points)
{
    fixture_.writePreferencesFile(FileName, file);
    app_ = startLexorino();
    points_ = points;
}

void CongratulationsTest::windowMatchesItsTable()
{
    app_ = startLexorino();
    Congratulations& window = Congratulations::instance();
    QVERIFY(window.isVisible());
    QCOMPARE(window.windowTitle(), u"Congratulations!"_s);
    QCOMPARE(window.centralWidget()->size(), QSize(358, 95));
    QCOMPARE(window.minimumSize(), window.maximumSize());
    QVERIFY(window.windowFlags().testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(window.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!window.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    QCOMPARE(&window.windowMenuBar(), &app_->defaultMenuBar());

    QCOMPARE(window.StaticText1->geometry(), QRect(20, 20, 318, 20));
    QCOMPARE(window.StaticText1->text(), u"Congratulations!  Your score is in the top ten."_s);
    QVERIFY(window.StaticText1->font().bold());
    // The mask leaves out the vertical part, which is not checked.
    QCOMPARE(window.StaticText1->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    QVERIFY(window.StaticText1->wordWrap());
    QCOMPARE(window.StaticText2->geometry(), QRect(40, 55, 47, 20));
    QCOMPARE(window.StaticText2->text(), u"Name:"_s);
    QVERIFY(window.StaticText2->font().bold());
    QCOMPARE(window.StaticText2->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
    QVERIFY(!window.StaticText2->wordWrap());
    QCOMPARE(window.NameField->geometry(), QRect(86, 55, 100, 22));
    QCOMPARE(window.NameField->text(), QString());
    QVERIFY(!window.NameField->font().bold());
    QCOMPARE(window.NameField->font().pixelSize(), 12);
    QCOMPARE(window.NameField->inputMask(), QString());
    QCOMPARE(window.NameField->echoMode(), QLineEdit::Normal);
    QVERIFY(!window.NameField->isReadOnly());
    QCOMPARE(window.Enter->geometry(), QRect(234, 55, 80, 20));
    QCOMPARE(window.Enter->text(), u"Enter"_s);
    QVERIFY(!window.Enter->font().bold());
    QVERIFY(!window.Enter->isDefault());
    QVERIFY(!window.Enter->isCancel());
}

// Keys are judged one by one and the unfit ones dropped, while a paste is taken whole or not at
// all.
void CongratulationsTest::nameFieldTakesTenLettersAndDigits_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("kept");

    QTest::newRow("letters and digits") << u"Ana2024"_s << QString() << u"Ana2024"_s;
    QTest::newRow("ten characters") << u"abcdefghij"_s << QString() << u"abcdefghij"_s;
    QTest::newRow("no eleventh") << u"ABCDEFGHIJK"_s << QString() << u"ABCDEFGHIJ"_s;
    QTest::newRow("no spaces or punctuation") << u"Jo Li-Wu!."_s << QString() << u"JoLiWu"_s;
    QTest::newRow("only a to z") << u"Zoë9ñ"_s << QString() << u"Zo9"_s;
    QTest::newRow("pasted name") << u"Al"_s << u"Bo12"_s << u"AlBo12"_s;
    QTest::newRow("pasted with a space") << u"Al"_s << u"Bo Li"_s << u"Al"_s;
    QTest::newRow("pasted with a TAB") << u"Al"_s << u"Bo\tLi"_s << u"Al"_s;
    // 7 + 4 = 11 characters, one over the limit, so not even the first three of the paste are
    // kept.
    QTest::newRow("pasted too long") << u"Alberto"_s << u"Bob4"_s << u"Alberto"_s;
}

void CongratulationsTest::nameFieldTakesTenLettersAndDigits()
{
    QFETCH(QString, typed);
    QFETCH(QString, pasted);
    QFETCH(QString, kept);
    app_ = startLexorino();
    Congratulations& window = showCongratulations(points_);
    QVERIFY(!window.Enter->isDefault());

    typeKeys(window.NameField, typed);
    // insert() puts the text in as one change that the field checks, as with a paste. An empty
    // column means that nothing is pasted.
    if (!pasted.isEmpty())
        window.NameField->insert(pasted);
    QCOMPARE(window.NameField->text(), kept);
    // Any change of the text makes Enter the button that Return presses.
    QVERIFY(window.Enter->isDefault());
}

void CongratulationsTest::enterRanksTheEntry_data()
{
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<int>("points");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("ranked");

    const QStringList zeros = tenZeros();
    // The new 5 goes on top and Z9, the last of the zeros, drops out.
    QTest::newRow("ten zeros and a score of 5") << zeros << 5 << u"Neu"_s << QStringList{u"Neu:5"_s} + zeros.first(9);
    // An equal score goes below those already there: after Bo and Cy at 40, before Di at 30. Jo:2
    // drops out.
    QTest::newRow("equal to an entry above the tenth")
        << TenPlayers << 40 << u"Neu"_s << QStringList{u"Ana:50"_s, u"Bo:40"_s, u"Cy:40"_s, u"Neu:40"_s, u"Di:30"_s,
                                                       u"Ed:20"_s,  u"Fe:10"_s, u"Gu:8"_s,  u"Ha:6"_s,   u"Io:4"_s};
    QTest::newRow("above every entry") << TenPlayers << 100 << u"Neu"_s
                                       << QStringList{u"Neu:100"_s} + TenPlayers.first(9);
    QTest::newRow("an empty name") << zeros << 5 << QString() << QStringList{u":5"_s} + zeros.first(9);
}

void CongratulationsTest::enterRanksTheEntry()
{
    QFETCH(QStringList, stored);
    QFETCH(int, points);
    QFETCH(QString, name);
    QFETCH(QStringList, ranked);
    finishTest(fileOfEntries(stored), points);
    Congratulations& window = showCongratulations(points_);
    // Made before the push, since a spy counts only signals sent after it was connected.
    QSignalSpy made(&window, &Congratulations::entryMade);

    QTest::keyClicks(window.NameField, name);
    window.Enter->Push();

    QCOMPARE(app_->quiz().state().Name, name);
    // Hidden, not closed: the same window comes back for the next high score.
    QVERIFY(window.isHidden());
    // existingInstance() makes no window, unlike instance(), so it can tell hidden from closed.
    QCOMPARE(Window::existingInstance<Congratulations>(), &window);
    GameScores& scores = GameScores::instance();
    QVERIFY(scores.isVisible());
    QCOMPARE(scores.Left(), 600);
    QCOMPARE(scores.Top(), 70);
    QCOMPARE(compactOf(rowsOf(*scores.HighScores)), ranked);
    QCOMPARE(fixture_.readPreferencesFile(FileName), fileOfEntries(ranked));
    QCOMPARE(made.count(), 1);
}

void CongratulationsTest::enterRemakesAClosedScoresWindow()
{
    finishTest(fileOfEntries(TenPlayers), 7);
    // instance() opens the scores window just so that it can be closed: Enter then has to make one
    // anew.
    closeWithCloseBox(GameScores::instance());
    Congratulations& window = showCongratulations(points_);
    QTest::keyClicks(window.NameField, u"Neu"_s);
    window.Enter->Push();

    // 7 falls between Gu:8 and Ha:6, and Jo:2 drops out.
    const QStringList ranked{u"Ana:50"_s, u"Bo:40"_s, u"Cy:40"_s, u"Di:30"_s, u"Ed:20"_s,
                             u"Fe:10"_s,  u"Gu:8"_s,  u"Neu:7"_s, u"Ha:6"_s,  u"Io:4"_s};
    // instance() would make the window itself here and so hide a failure of Enter to do it.
    GameScores* scores = Window::existingInstance<GameScores>();
    QVERIFY(scores);
    QVERIFY(scores->isVisible());
    QCOMPARE(compactOf(rowsOf(*scores->HighScores)), ranked);
    QCOMPARE(fixture_.readPreferencesFile(FileName), fileOfEntries(ranked));
}

void CongratulationsTest::nextHighScoreOffersTheLastName_data()
{
    QTest::addColumn<bool>("closedInBetween");
    QTest::newRow("the same window shown again") << false;
    QTest::newRow("a new window after a close box") << true;
}

void CongratulationsTest::nextHighScoreOffersTheLastName()
{
    QFETCH(bool, closedInBetween);
    finishTest(fileOfEntries(tenZeros()), 5);
    Congratulations* window = &showCongratulations(points_);
    QTest::keyClicks(window->NameField, u"Ana"_s);
    window->Enter->Push();

    points_ = 10;
    if (closedInBetween) {
        // An offer of 10 that is turned down: it must neither enter the table nor clear the name
        // kept from the first entry.
        closeWithCloseBox(showCongratulations(points_));
        QCOMPARE(app_->quiz().state().Name, u"Ana"_s);
    }
    window = &showCongratulations(points_);
    QCOMPARE(window->NameField->text(), u"Ana"_s);
    // Nobody has typed yet: filling in the last name counts as a change of the text, so Return
    // alone is enough to enter it again.
    QVERIFY(window->Enter->isDefault());
    QTest::keyClick(window->NameField, Qt::Key_Return);

    QVERIFY(window->isHidden());
    // The same name may stand twice. Two entries and the first eight zeros make ten.
    const QStringList ranked = QStringList{u"Ana:10"_s, u"Ana:5"_s} + tenZeros().first(8);
    QCOMPARE(compactOf(rowsOf(*GameScores::instance().HighScores)), ranked);
    QCOMPARE(fixture_.readPreferencesFile(FileName), fileOfEntries(ranked));
}

// 60 would top the table, so its absence is due to the close box and not to a low score.
void CongratulationsTest::closeBoxMakesNoEntry()
{
    finishTest(fileOfEntries(TenPlayers), 60);
    Congratulations& window = showCongratulations(points_);
    QSignalSpy made(&window, &Congratulations::entryMade);
    QTest::keyClicks(window.NameField, u"Neu"_s);

    closeWithCloseBox(window);
    QVERIFY(!Window::existingInstance<Congratulations>());
    QVERIFY(!Window::existingInstance<GameScores>());
    QCOMPARE(compactOf(rowsOf(app_->scores().rows())), TenPlayers);
    QCOMPARE(fixture_.readPreferencesFile(FileName), fileOfEntries(TenPlayers));
    QCOMPARE(app_->quiz().state().Name, QString());
    QCOMPARE(made.count(), 0);
}

void CongratulationsTest::systemEndEntersAWaitingScore_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("minimized");
    QTest::newRow("name typed so far") << u"Ne"_s << false;
    QTest::newRow("no name yet") << QString() << false;
    // Minimized is not hidden: the score still waits to be entered.
    QTest::newRow("window minimized") << u"Ne"_s << true;
}

void CongratulationsTest::systemEndEntersAWaitingScore()
{
    QFETCH(QString, typed);
    QFETCH(bool, minimized);
    finishTest(fileOfEntries(TenPlayers), 7);
    Congratulations& window = showCongratulations(points_);
    // Clears a name that may have been offered, so the entry gets just what is typed here.
    window.NameField->clear();
    QTest::keyClicks(window.NameField, typed);
    if (minimized)
        window.showMinimized();

    // As the system asks at log-out: nobody may be there to press Enter.
    ::raise(SIGTERM);
    // QTRY_VERIFY keeps events running until the quit that the signal asks for is under way.
    QTRY_VERIFY(app_->isQuitting());
    // An empty name still makes an entry, ":7", in eighth place.
    const QStringList ranked{u"Ana:50"_s, u"Bo:40"_s, u"Cy:40"_s,      u"Di:30"_s, u"Ed:20"_s,
                             u"Fe:10"_s,  u"Gu:8"_s,  typed + u":7"_s, u"Ha:6"_s,  u"Io:4"_s};
    QCOMPARE(fixture_.readPreferencesFile(FileName), fileOfEntries(ranked));
}

// The same 7 points that a system end enters are given up here: Quit() stands for the player's own
// decision, so the file must stay as it was.
void CongratulationsTest::playerQuitLeavesTheTable()
{
    finishTest(fileOfEntries(TenPlayers), 7);
    QTest::keyClicks(showCongratulations(points_).NameField, u"Ne"_s);
    app_->Quit();
    QCOMPARE(fixture_.readPreferencesFile(FileName), fileOfEntries(TenPlayers));
}
