// The application object: it makes the program's data, gives each window the data it shows and
// the other windows it reaches, and serves the menu commands of the application.
#include "app/App.h"

#include "app/MenuBar1.h"
#include "app/PlayerMessages.h"
#include "app/Version.h"
#include "framework/widgets/Dialogs.h"
#include "help/Help.h"
#include "help/HelpPrinting.h"
#include "help/MenuBar2.h"
#include "progress/Mistakes.h"
#include "progress/Progress.h"
#include "quiz/Window1.h"
#include "scores/Congratulations.h"
#include "scores/GameScores.h"
#include "update/AboutBox.h"
#include "update/selfTest.h"
#include "update/updateWindow.h"
#include "wordlist/Maintenance.h"

#include <tuple>

using namespace Qt::StringLiterals;

namespace {

// "Print Help", from the main window and the Help window alike.
bool printHelp()
{
    return printHelpText(&Help::instance);
}

} // namespace

App::App() : Application(new MenuBar1, applicationVersion()), voice_(*defaultMenuBar().Child(u"SoundSpeakSpanish"_s))
{
    expectBound(addMenuHandler(u"HelpShow"_s, [this] { return _HelpShow_Action(); }));
    expectBound(addMenuHandler(u"MaintenanceShow"_s, [this] { return _MaintenanceShow_Action(); }));
    expectBound(addMenuHandler(u"CheckForUpdateCheckNow"_s, [this] { return _CheckForUpdateCheckNow_Action(); }));
    expectBound(addMenuHandler(u"SoundOn"_s, [this] { return _SoundOn_Action(); }));
    expectBound(addMenuHandler(u"SoundOff"_s, [this] { return _SoundOff_Action(); }));
    expectBound(addMenuHandler(u"ScoresShowScores"_s, [this] { return _ScoresShowScores_Action(); }));
    expectBound(addMenuHandler(u"LexorinoHelpAbout"_s, [this] { return _LexorinoHelpAbout_Action(); }));
    expectBound(addMenuHandler(u"ScoresRepeatMistakes"_s, [this] { return _ScoresRepeatMistakes_Action(); }));
    expectBound(addMenuHandler(u"ScoresShowProgress"_s, [this] { return _ScoresShowProgress_Action(); }));
    connect(&sound_, &SoundSetting::changed, this, &App::showSoundSetting);
    connect(&words_.rows(), &ListModel::modelReset, this, [this] { quiz_.releaseTexts(); });
    tellFileFailures(*this, words_, scores_, sound_, history_);
    setWindowMakers();
}

App::~App()
{
    // The members are destroyed after this body, so the windows go while the data they were handed
    // still exists.
    Window::destroyAll();
}

void App::setWindowMakers()
{
    Window::setMaker<Window1>([this] {
        auto* window = new Window1(quiz_, words_, history_, scores_, sound_, effects_, voice_,
                                   {.openScores = &Window::existingInstance<GameScores>,
                                    .openMaintenance = &Window::existingInstance<Maintenance>,
                                    .maintenance = &Maintenance::instance,
                                    .congratulations = &Congratulations::instance,
                                    .printHelp = &printHelp});
        connect(window, &Window1::closed, this, &Application::Quit);
        return window;
    });
    Window::setMaker<Maintenance>([this] { return new Maintenance(words_, voice_); });
    Window::setMaker<GameScores>([this] { return new GameScores(scores_); });
    Window::setMaker<Congratulations>([this] {
        auto* window = new Congratulations(
            scores_, quiz_.state().Name, [this](const QString& name) { quiz_.rememberName(name); },
            &GameScores::instance);
        connect(this, &Application::quitStarted, window, [this, window] {
            if (isUnattended())
                window->enterBeforeSystemEnd();
        });
        return window;
    });
    Window::setMaker<Progress>([this] { return new Progress(history_); });
    Window::setMaker<Help>([this] {
        if (!helpBar_) {
            helpBar_ = new MenuBar2(this);
            serve(*helpBar_);
        }
        return new Help(*helpBar_, &printHelp);
    });
    Window::setMaker<AboutBox>([this] { return new AboutBox(version()); });
    // Nothing follows the check in the Self Test window, however the update window ended.
    Window::setMaker<selfTest>(
        [this] { return new selfTest(version(), [] { std::ignore = updateWindow::instance().ShowModal(); }); });
    Window::setMaker<updateWindow>([this] {
        return new updateWindow(version(), [] {
            if (selfTest* window = Window::existingInstance<selfTest>())
                window->Close();
        });
    });
}

// The speech service can take seconds to answer, so it is asked only once the player sees the game.
void App::launch(bool speech)
{
    // This comes first because afterFirstFrame() below needs the main window to wait on.
    start<Window1>();
    if (speech)
        afterFirstFrame(Window1::instance(), this, [this] { voice_.start(); });
    else
        voice_.turnOff();
}

// The main window's Open handler has read the sound setting; the high-score table and the word
// list follow, before the first test can start. No other window is made until the player asks.
void App::Event_Open()
{
    scores_.load();
    words_.load();
}

// The two check marks follow the one setting, which the sound effects read as they play.
void App::showSoundSetting(bool on)
{
    defaultMenuBar().Child(u"SoundOn"_s)->setChecked(on);
    defaultMenuBar().Child(u"SoundOff"_s)->setChecked(!on);
}

bool App::_HelpShow_Action()
{
    Help& help = Help::instance();
    help.setTop(70);
    help.setLeft(50);
    help.Show();
    return false;
}

bool App::_MaintenanceShow_Action()
{
    // Tested before instance() is called, so a refusal during a test does not make the window.
    if (quiz_.running()) {
        MsgBox(u"No peeking during a test!"_s);
        return false;
    }
    Maintenance& maintenance = Maintenance::instance();
    maintenance.setTop(70);
    maintenance.Show();
    return false;
}

bool App::_CheckForUpdateCheckNow_Action()
{
    selfTest::instance().Show();
    return false;
}

bool App::_SoundOn_Action()
{
    // The check marks are not touched here: they follow through the changed signal, which the
    // constructor connects to showSoundSetting().
    sound_.set(true);
    return false;
}

bool App::_SoundOff_Action()
{
    sound_.set(false);
    return false;
}

bool App::_ScoresShowScores_Action()
{
    GameScores& scores = GameScores::instance();
    scores.setLeft(600);
    scores.setTop(70);
    scores.Show();
    return false;
}

bool App::_LexorinoHelpAbout_Action()
{
    AboutBox::instance().Show();
    return false;
}

bool App::_ScoresRepeatMistakes_Action()
{
    if (quiz_.running()) {
        MsgBox(u"No repeating mistakes during a test!"_s);
        return false;
    }
    const QList<WordPair> mistakes = latestMistakes(history_.tests());
    if (mistakes.isEmpty()) {
        MsgBox(u"No mistakes to repeat yet. Finish a test, and the words you miss will be asked first here."_s);
        return false;
    }
    // Missed words that have since left the word list drop out here, so an empty result has a
    // different cause from the one above and gets its own message. QuestionsPerTest is passed as
    // the limit, to fit one test.
    QList<WordPair> pairs = pairsInList(mistakes, words_.rows(), Quiz::QuestionsPerTest);
    if (pairs.isEmpty()) {
        MsgBox(u"The words you missed are no longer in the word list."_s);
        return false;
    }
    Window1::instance().RepeatMistakes(std::move(pairs));
    return false;
}

// Beside the Scores window, which stands at left 600 and is 250 wide.
bool App::_ScoresShowProgress_Action()
{
    Progress& progress = Progress::instance();
    // 600 + 250 = 850, so 870 leaves a gap of 20 between the two windows.
    progress.setLeft(870);
    progress.setTop(70);
    progress.Show();
    return false;
}
