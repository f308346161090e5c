// The application object and the menu commands it serves.
#include "app/App.h"

#include "app/MenuBar1.h"
#include "app/Version.h"
#include "base/Module1.h"
#include "framework/Dialogs.h"
#include "help/Help.h"
#include "quiz/Window1.h"
#include "scores/GameScores.h"
#include "update/AboutBox.h"
#include "update/selfTest.h"
#include "wordlist/Maintenance.h"

using namespace Qt::StringLiterals;

App::App() : Application(new MenuBar1, applicationVersion())
{
    addMenuHandler(u"HelpShow"_s, [this] { return _HelpShow_Action(); });
    addMenuHandler(u"MaintenanceShow"_s, [this] { return _MaintenanceShow_Action(); });
    addMenuHandler(u"CheckForUpdateCheckNow"_s, [this] { return _CheckForUpdateCheckNow_Action(); });
    addMenuHandler(u"SoundOn"_s, [this] { return _SoundOn_Action(); });
    addMenuHandler(u"SoundOff"_s, [this] { return _SoundOff_Action(); });
    addMenuHandler(u"ScoresShowScores"_s, [this] { return _ScoresShowScores_Action(); });
    addMenuHandler(u"LexorinoHelpAbout"_s, [this] { return _LexorinoHelpAbout_Action(); });
}

App::~App()
{
    Window::destroyAll();
}

// The speech service can take seconds to answer, so it is asked only once the player sees the game.
void App::launch()
{
    start<Window1>();
    afterFirstFrame(Window1::instance(), this, [this] { voice_.start(); });
}

// The main window's Open handler has read the preferences; the high-score table and the word
// list follow, before the first test can start. No other window is made until the player asks.
void App::Event_Open()
{
    scores_.load();
    words_.load();
}

bool App::_HelpShow_Action()
{
    Help& help = Help::instance();
    help.setTop(70);
    help.setLeft(50);
    help.Show();
    return false;
}

// While a test runs, its Start Test button is disabled.
bool App::_MaintenanceShow_Action()
{
    if (!Window1::instance().StartTest->isEnabled()) {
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
    Module1::SoundFlag = true;
    Module1::SoundOn()->setChecked(true);
    Module1::SoundOff()->setChecked(false);
    return false;
}

bool App::_SoundOff_Action()
{
    Module1::SoundFlag = false;
    Module1::SoundOn()->setChecked(false);
    Module1::SoundOff()->setChecked(true);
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
