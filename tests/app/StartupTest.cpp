// Start-up order, one copy per preferences folder, the application's menu commands and the sound effects.
#include "tests/app/StartupTest.h"

#include "app/Startup.h"
#include "framework/core/TestSeams.h"
#include "framework/core/Timer.h"
#include "framework/media/Sound.h"
#include "framework/network/OneCopy.h"
#include "framework/widgets/Dialogs.h"
#include "framework/widgets/Listbox.h"
#include "help/Help.h"
#include "quiz/Window1.h"
#include "scores/GameScores.h"
#include "scores/HighScoreTable.h"
#include "update/AboutBox.h"
#include "update/selfTest.h"
#include "wordlist/Maintenance.h"
#include "wordlist/WordList.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLockFile>
#include <QProcess>
#include <QTest>
#include <QTimer>
#include <QWindow>

using namespace Qt::StringLiterals;

namespace {

// Records the title of every window that shows.
class ShownWindows final : public QObject
{
public:
    // A filter on the application object sees an event before its receiver does, whichever object
    // that is, so windows made later are covered too. Qt drops the filter when this object is
    // destroyed, so a local one stops recording at the end of its test.
    ShownWindows() { qApp->installEventFilter(this); }

    // In order of showing, from construction on. A window shown twice is listed twice, so an exact
    // comparison also rules out a repeated show.
    QStringList titles;

protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        // Null for receivers that are not widgets, such as a QWindow, whose events pass through
        // here as well.
        auto* widget = qobject_cast<QWidget*>(object);
        // Child widgets get Show events of their own; isWindow() leaves them out. The title is
        // read at that moment, so one set after showing is not seen.
        if (event->type() == QEvent::Show && widget && widget->isWindow())
            titles.append(widget->windowTitle());
        // False lets the event go on to its receiver; true would swallow it and disturb the window
        // under test.
        return false;
    }
};

// The titles of the program's windows that exist, shown or not.
QStringList madeWindows()
{
    QStringList titles;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        // Qt also counts menus and other helper widgets as top-level, and they would spoil the
        // exact comparisons.
        if (qobject_cast<Window*>(widget))
            titles.append(widget->windowTitle());
    }
    // Qt promises no order for topLevelWidgets(). Sorting fixes one, which is why "High Scores"
    // comes first in an expected list although it was shown last.
    titles.sort();
    return titles;
}

} // namespace

// Qt Test calls this after each test function and each data row, also when a check has failed. The
// application goes first, while the fixture is still in place.
void StartupTest::cleanup()
{
    app_.reset();
    fixture_.cleanup();
}

void StartupTest::startsInOrder()
{
    app_ = startLexorino();

    QCOMPARE(app_->quiz().state().WordArray.size(), 5001);
    QCOMPARE(app_->quiz().state().DescriptionArray.size(), 5001);
    QCOMPARE(app_->quiz().state().NumberArray.size(), 5001);
    // The comparison covers the order as well as the names, so adding, removing or moving a
    // handler means changing this list.
    QCOMPARE(app_->menuHandlers().names(),
             (QStringList{u"HelpShow"_s, u"MaintenanceShow"_s, u"CheckForUpdateCheckNow"_s, u"SoundOn"_s, u"SoundOff"_s,
                          u"ScoresShowScores"_s, u"LexorinoHelpAbout"_s, u"ScoresRepeatMistakes"_s,
                          u"ScoresShowProgress"_s}));

    // existingInstance() only looks the window up, whereas instance() makes a missing one and
    // would hide a start-up that had not made it.
    Window1* main = Window::existingInstance<Window1>();
    QVERIFY(main);
    QVERIFY(main->isVisible());
    QCOMPARE(main->windowTitle(), u"Lexorino"_s);
    QCOMPARE(main->centralWidget()->size(), QSize(562, 335));
    // Equal limits give the window a fixed size, in keeping with the absent maximise button below.
    QCOMPARE(main->minimumSize(), main->maximumSize());
    QVERIFY(main->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!main->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(main->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    // Addresses are compared: the window must use the very same menu bar object, so that a check
    // mark changed there is the one the player sees.
    QCOMPARE(&main->windowMenuBar(), &app_->defaultMenuBar());
    // The main window's Open handler has read the preferences before anything else can run.
    QVERIFY(app_->soundSetting().SoundFlag());
    QVERIFY(app_->defaultMenuBar().Child(u"SoundOn"_s)->Checked());
    QVERIFY(!Window::existingInstance<Help>());
    // The high-score table is read, its file written when missing, without the Scores window.
    QCOMPARE(app_->scores().rows().rowCount(), 10);
    // Each row is a space, a tab, a zero and a line feed: 4 bytes, so 40 for the ten rows.
    QCOMPARE(fixture_.readPreferencesFile(u"lexorinohighscores.txt"_s), QByteArray(" \t0\n").repeated(10));
}

// The word list and the high-score table are read without their windows: the main window is the
// only one made and shown, and takes the keyboard, until the player asks for another.
void StartupTest::startUpMakesAndShowsOnlyTheMainWindow()
{
    // Must exist before the start, or the main window's own Show event would be missed.
    ShownWindows shown;
    app_ = startLexorino();
    // Lets work queued during the start run, so that a window shown by it would be counted below.
    QCoreApplication::processEvents();

    QCOMPARE(shown.titles, QStringList{u"Lexorino"_s});
    QCOMPARE(madeWindows(), QStringList{u"Lexorino"_s});
    QCOMPARE(app_->words().count(), 1840);
    QCOMPARE(app_->scores().rows().rowCount(), 10);
    QCOMPARE(QApplication::activeWindow(), &Window1::instance());

    // Playing a question makes no other window either.
    Window1& main = Window1::instance();
    main.StartTest->Push();
    main.ComboBox1->setCurrentIndex(0);
    main.Enter->Push();
    // This button ends the test, not the program: the checks after it still find the main window.
    main.Quit->Push();
    QCOMPARE(shown.titles, QStringList{u"Lexorino"_s});
    QCOMPARE(madeWindows(), QStringList{u"Lexorino"_s});

    triggerMenuItem(u"MaintenanceShow"_s);
    triggerMenuItem(u"ScoresShowScores"_s);
    QCOMPARE(shown.titles, (QStringList{u"Lexorino"_s, u"Lexorino Maintenance"_s, u"High Scores"_s}));
    QCOMPARE(madeWindows(), (QStringList{u"High Scores"_s, u"Lexorino"_s, u"Lexorino Maintenance"_s}));
    // The windows made only now list the same 1840 and 10 rows that were counted before they
    // existed.
    QCOMPARE(Maintenance::instance().Wordwell->ListCount(), 1840);
    QCOMPARE(GameScores::instance().HighScores->ListCount(), 10);
}

// The high-score file is read before the word-list file, so their messages come in that order.
void StartupTest::startUpTellsOfUnreadFilesInOrder()
{
    const QString scores = fixture_.preferencesFile(u"lexorinohighscores.txt"_s);
    const QString words = fixture_.preferencesFile(u"lexorinomaintenance3.txt"_s);
    // A folder under the file's name cannot be read as a file, even by a user whom file
    // permissions would not stop.
    QVERIFY(QDir().mkdir(scores));
    QVERIFY(QDir().mkdir(words));
    app_ = startLexorino();
    // One answer for each of the two expected messages, given before QTRY_COMPARE runs the event
    // loop.
    TestSeams::answerNextMessage(MsgBoxOK);
    TestSeams::answerNextMessage(MsgBoxOK);
    QTRY_COMPARE(TestSeams::shownMessages().size(), 2);
    QVERIFY(TestSeams::shownMessages().at(0).startsWith(
        u"Your high scores could not be read from the file \"%1\""_s.arg(scores)));
    QVERIFY(TestSeams::shownMessages().at(1).startsWith(
        u"Your word list could not be read from the file \"%1\""_s.arg(words)));
    QCOMPARE(madeWindows(), QStringList{u"Lexorino"_s});
}

void StartupTest::quitButtonHidesTheScoresWindow()
{
    app_ = startLexorino();
    triggerMenuItem(u"ScoresShowScores"_s);
    GameScores& scores = GameScores::instance();

    Window1::instance().Quit->Push();
    // The same object is still there, so the button hid the window and did not close it.
    QCOMPARE(Window::existingInstance<GameScores>(), &scores);
    QVERIFY(!scores.isVisible());
    // Show Scores places the window at 600, so 740 proves that the Quit button moved it as well as
    // hiding it.
    QCOMPARE(QPoint(scores.Left(), scores.Top()), QPoint(740, 70));
}

// The table outlives a closed Scores window: Quit makes no new one, and Show Scores shows it.
void StartupTest::quitButtonLeavesAClosedScoresWindowUnmade()
{
    app_ = startLexorino();
    triggerMenuItem(u"ScoresShowScores"_s);
    // Closing through the window handle takes the path of a close from the window system. Unlike
    // hiding, it destroys the window, as the next check shows.
    GameScores::instance().windowHandle()->close();
    QVERIFY(!Window::existingInstance<GameScores>());

    // Made after the first opening, so the list holds only what the Quit button and the second
    // Show Scores bring up.
    ShownWindows shown;
    Window1::instance().Quit->Push();
    QCOMPARE(shown.titles, QStringList{});
    QVERIFY(!Window::existingInstance<GameScores>());

    triggerMenuItem(u"ScoresShowScores"_s);
    QCOMPARE(shown.titles, QStringList{u"High Scores"_s});
    GameScores& scores = GameScores::instance();
    // The new window gets the menu command's place, 600, and not the 740 that the Quit button
    // gives an existing one.
    QCOMPARE(QPoint(scores.Left(), scores.Top()), QPoint(600, 70));
    QCOMPARE(scores.HighScores->ListCount(), 10);
}

void StartupTest::versionRecord()
{
    app_ = startLexorino();
    QCOMPARE(app_->MajorVersion(), 2);
    QCOMPARE(app_->MinorVersion(), 3);
    QCOMPARE(app_->BugVersion(), 0);
    QCOMPARE(app_->ShortVersion(), u"2.3.0"_s);
    QVERIFY(app_->LongVersion().startsWith(u"2.3.0 "_s));
    // "2.3.0 " is 6 characters long, so a greater size means that something follows the space.
    QVERIFY(app_->LongVersion().size() > 6);
}

void StartupTest::showCommandsPlaceTheirWindows_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QPoint>("place");
    // A negative coordinate means "do not check": the test compares only values from 0 up. The
    // Maintenance row uses this for its left edge alone, with 70 still checked for its top.
    const QPoint anywhere(-1, -1);
    QTest::newRow("Show Help") << u"HelpShow"_s << u"Help"_s << QPoint(50, 70);
    QTest::newRow("Show Scores") << u"ScoresShowScores"_s << u"High Scores"_s << QPoint(600, 70);
    QTest::newRow("Check Now") << u"CheckForUpdateCheckNow"_s << u"Self Test"_s << anywhere;
    QTest::newRow("About...") << u"LexorinoHelpAbout"_s << u"About..."_s << anywhere;
    QTest::newRow("Show Maintenance") << u"MaintenanceShow"_s << u"Lexorino Maintenance"_s << QPoint(-1, 70);
}

void StartupTest::showCommandsPlaceTheirWindows()
{
    QFETCH(QString, item);
    QFETCH(QString, title);
    QFETCH(QPoint, place);
    app_ = startLexorino();
    activate(&Window1::instance());

    triggerMenuItem(item);
    Window* shown = nullptr;
    // The window is looked for by title among those visible. Asking for its instance() could make
    // the window and let a command that does nothing pass.
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible() && widget->windowTitle() == title)
            shown = qobject_cast<Window*>(widget);
    }
    QVERIFY(shown);
    if (place.x() >= 0)
        QCOMPARE(shown->Left(), place.x());
    if (place.y() >= 0)
        QCOMPARE(shown->Top(), place.y());
    QVERIFY(!app_->menuHandlers().run(item));
}

void StartupTest::maintenanceKeepsItsLeftEdge()
{
    app_ = startLexorino();
    // Made but not yet shown, so that a position can be set before the command shows it. Both
    // values differ from 70, so the checks tell a changed edge from a kept one.
    Maintenance& maintenance = Maintenance::instance();
    maintenance.setLeft(123);
    maintenance.setTop(2200);
    triggerMenuItem(u"MaintenanceShow"_s);
    QCOMPARE(maintenance.Top(), 70);
    QCOMPARE(maintenance.Left(), 123);
    QVERIFY(maintenance.isVisible());
}

void StartupTest::soundCommands_data()
{
    QTest::addColumn<QByteArray>("preferences");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<bool>("soundOn");
    // The rows pair both starting states with both commands, so choosing the setting already in
    // force is covered too.
    QTest::newRow("on, choose On") << QByteArray("True\n") << u"SoundOn"_s << true;
    QTest::newRow("on, choose Off") << QByteArray("True\n") << u"SoundOff"_s << false;
    QTest::newRow("off, choose On") << QByteArray("False\n") << u"SoundOn"_s << true;
    QTest::newRow("off, choose Off") << QByteArray("False\n") << u"SoundOff"_s << false;
}

void StartupTest::soundCommands()
{
    QFETCH(QByteArray, preferences);
    QFETCH(QString, chosen);
    QFETCH(bool, soundOn);
    // Written before the start because the preferences are read during it. In the row "on, choose
    // Off" the file says True, the command turns SoundFlag() false and moves the check mark to
    // Off, and the file still says True.
    fixture_.writePreferencesFile(u"lexorino.plist"_s, preferences);
    app_ = startLexorino();

    triggerMenuItem(chosen);
    QCOMPARE(app_->soundSetting().SoundFlag(), soundOn);
    QCOMPARE(app_->defaultMenuBar().Child(u"SoundOn"_s)->Checked(), soundOn);
    QCOMPARE(app_->defaultMenuBar().Child(u"SoundOff"_s)->Checked(), !soundOn);
    // The menu changes the run, not the file.
    QCOMPARE(fixture_.readPreferencesFile(u"lexorino.plist"_s), preferences);
}

// Nothing on the way to the main window's first frame waits for the sound system: a sound is
// made, and the sound system started, on its first use.
void StartupTest::startUpLoadsNoSound()
{
    // The check is on the difference, so sounds left under the application object by an earlier
    // test in this process do not matter.
    const qsizetype soundsBefore = qApp->findChildren<Sound*>().size();
    app_ = startLexorino();
    QCoreApplication::processEvents();
    QCOMPARE(qApp->findChildren<Sound*>().size(), soundsBefore);
    // Asking for the sound is enough to make it; nothing has to be played.
    app_->soundEffects().Laser();
    QCOMPARE(qApp->findChildren<Sound*>().size(), soundsBefore + 1);
}

void StartupTest::soundsLoadOnceAndPlayWhenAsked()
{
    app_ = startLexorino();
    Sound* laser = app_->soundEffects().Laser();
    QVERIFY(laser);
    // The same pointer comes back, so the sound is made once and kept.
    QCOMPARE(app_->soundEffects().Laser(), laser);
    QVERIFY(app_->soundEffects().OK3());
    QVERIFY(app_->soundEffects().Applause());
    QVERIFY(app_->soundEffects().OK3() != laser);
    app_->soundEffects().OK3()->Play();
    app_->soundEffects().Applause()->Play();
    // The laser sound was made but not played, so it must be missing from this list.
    QCOMPARE(TestSeams::playedSounds(), (QStringList{u"OK3.wav"_s, u"Applause.wav"_s}));
    QVERIFY(!OpenAsSound(SpecialFolder::Resources().Child(u"Missing.wav"_s)));
}

void StartupTest::closingTheMainWindowQuits()
{
    app_ = startLexorino();
    // A second window is made so that closing the main one can be seen to take it along.
    GameScores::instance();
    Window1::instance().windowHandle()->close();
    QVERIFY(app_->isQuitting());
    QVERIFY(!Window::existingInstance<Window1>());
    QVERIFY(!Window::existingInstance<GameScores>());
}

void StartupTest::systemEndIsANormalQuit()
{
    QProcess program;
    // Starts from the full environment, so the program keeps what it needs to run, and changes two
    // entries: the settings folder becomes the fixture's, where the test reads the file, and no
    // display is needed.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"XDG_CONFIG_HOME"_s, fixture_.preferencesFolder());
    environment.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
    program.setProcessEnvironment(environment);
    // The machine's speech service is left alone, as in the end-to-end runs.
    program.start(qEnvironmentVariable("LEXORINO_BINARY"), {u"--no-speech"_s});
    QVERIFY(program.waitForStarted());
    // Start-up writes the file when it is missing; remove it so that only the quit can bring it back.
    QTRY_VERIFY_WITH_TIMEOUT(!fixture_.readPreferencesFile(u"lexorino.plist"_s).isEmpty(), 20000);
    QVERIFY(QFile::remove(fixture_.preferencesFile(u"lexorino.plist"_s)));

    // On Unix this sends SIGTERM. Left unhandled, that signal would end the process itself and
    // QProcess would report CrashExit, so NormalExit with code 0 shows that the program handled it
    // and quit.
    program.terminate();
    QVERIFY(program.waitForFinished(20000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
    QCOMPARE(fixture_.readPreferencesFile(u"lexorino.plist"_s), QByteArray("True\n"));
}

void StartupTest::secondStartBringsTheMainWindowForward_data()
{
    QTest::addColumn<bool>("modal");
    QTest::newRow("minimised, behind another window") << false;
    QTest::newRow("while a modal window waits for the player") << true;
}

void StartupTest::secondStartBringsTheMainWindowForward()
{
    QFETCH(bool, modal);
    OneCopy first(fixture_.preferencesFolder(), u"lexorino"_s);
    // An empty result means "go on starting". Otherwise the value is the exit status to end with:
    // 0 when the running copy answered, 1 when it did not. This first copy must live to the end of
    // the test to keep the folder taken.
    QCOMPARE(settleOneCopy(first), std::nullopt);
    app_ = startLexorino();
    Window1& main = Window1::instance();
    main.showMinimized();
    // The hidden Maintenance window becomes modal when shown so; Help shows itself as it is made.
    Window& other = modal ? static_cast<Window&>(Maintenance::instance()) : Help::instance();

    // Empty until a second start has run, so one that never ran fails the final comparison with 0.
    std::optional<int> status;
    const auto secondStart = [&] {
        OneCopy second(fixture_.preferencesFolder(), u"lexorino"_s);
        status = settleOneCopy(second);
        QVERIFY(!main.isMinimized());
        // A window waiting for an answer stays in front of the main window.
        QTRY_COMPARE(QApplication::activeWindow(), modal ? static_cast<QWidget*>(&other) : &main);
    };
    if (modal) {
        // ShowModal() does not return until the window goes, so the second start is queued to run
        // in its event loop. A failed check inside secondStart() returns from that lambda only, so
        // Hide() still runs and the test cannot hang here.
        QTimer::singleShot(0, &other, [&] {
            secondStart();
            other.Hide();
        });
        QCOMPARE(other.ShowModal(), Window::ModalEnd::Hidden);
    } else {
        // Puts the other window in front first, so that the main window has to become active
        // through the second start.
        activate(&other);
        secondStart();
    }
    QCOMPARE(status, 0);
    QVERIFY(main.isVisible());
}

void StartupTest::unansweredSecondStartTellsThePlayer()
{
    // The folder's lock, held by a copy that never answers.
    QLockFile held(fixture_.preferencesFile(u"lexorino.lock"_s));
    QVERIFY(held.tryLock());
    OneCopy second(fixture_.preferencesFolder(), u"lexorino"_s);
    // Queued before settleOneCopy(), which does the waiting, and run from the event loop during
    // that wait. It fires the limit at once, so the test need not sit through the real time.
    QTimer::singleShot(0, &second,
                       [&second] { QVERIFY(TestSeams::fireTimer(*second.findChild<Timer*>(u"AnswerLimit"_s))); });
    // Given beforehand, because the message is shown while settleOneCopy() is still running.
    TestSeams::answerNextMessage(MsgBoxOK);
    QCOMPARE(settleOneCopy(second), 1);
    QCOMPARE(TestSeams::shownMessages(),
             QStringList{u"Lexorino is already running with the preferences folder \"%1\", but it does not answer. "
                         "Quit that copy, or wait until it is free, then start Lexorino again."_s.arg(
                             QDir::toNativeSeparators(fixture_.preferencesFolder()))});
}
