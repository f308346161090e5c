// The main window: the test is played here; closing it saves and quits.
#include "quiz/Window1.h"

#include "app/Module1.h"
#include "app/Preferences.h"
#include "framework/Application.h"
#include "help/HelpPrinting.h"
#include "scores/GameScores.h"
#include "wordlist/Maintenance.h"

using namespace Qt::StringLiterals;

Window1::Window1()
    : Window({.title = u"Lexorino"_s, .width = 562, .height = 335, .closeBox = true, .minimizeBox = true})
{
    addMenuHandler(u"FilePrintHelp"_s, [this] { return _FilePrintHelp_Action(); });
}

void Window1::Event_Open()
{
    getPlist();
    Initialize();
}

// The idle state. Its first use makes the Scores window, which loads the high-score table.
void Window1::Initialize()
{
    GameScores& scores = GameScores::instance();
    scores.setLeft(740);
    scores.setTop(70);
    scores.Hide();
}

void Window1::Event_Close()
{
    savePlist();
    Maintenance::instance().savePlist1();
    Application::instance().Quit();
}

void Window1::getPlist()
{
    Module1::SoundFlag = readSoundSetting();
    windowMenuBar().Child(u"SoundOn"_s)->setChecked(Module1::SoundFlag);
    windowMenuBar().Child(u"SoundOff"_s)->setChecked(!Module1::SoundFlag);
}

void Window1::savePlist()
{
    writeSoundSetting(Module1::SoundFlag);
}

bool Window1::_FilePrintHelp_Action()
{
    return printHelpText();
}
