// The application's menu bar, also the main window's.
#include "app/MenuBar1.h"

#include "framework/widgets/Menus.h"

using namespace Qt::StringLiterals;

// Builds the bar's menus from left to right, each item under a name by which the rest of the
// program finds it. App binds its handlers and reaches the sound items by these names, so a name
// changed here must change there too.
MenuBar1::MenuBar1(QObject* parent) : MenuBar(parent)
{
    MenuItem& file = addMenu(u"FileMenu"_s, u"&File"_s);
    file.addItem(u"FilePrintHelp"_s, u"Print Help"_s, u"Ctrl+P"_s);
    file.addItem(u"FileQuit"_s, u"Quit"_s, u"Ctrl+Q"_s, MenuItem::Role::Quit);

    // UntitledMenu1 names the separator below Undo, UntitledMenu0 the one above Select All.
    addEditItems(addMenu(u"EditMenu"_s, u"&Edit"_s), u"UntitledMenu1"_s, u"UntitledMenu0"_s);

    MenuItem& scores = addMenu(u"ScoresMenu"_s, u"&Scores"_s);
    scores.addItem(u"ScoresShowScores"_s, u"Show Scores"_s);
    scores.addSeparator(u"ScoresSeparator"_s);
    scores.addItem(u"ScoresRepeatMistakes"_s, u"Repeat Mistakes"_s);
    scores.addItem(u"ScoresShowProgress"_s, u"Show Progress"_s);

    addMenu(u"MaintenanceMenu"_s, u"&Maintenance"_s).addItem(u"MaintenanceShow"_s, u"Show Maintenance"_s);

    MenuItem& sound = addMenu(u"SoundMenu"_s, u"S&ound"_s);
    // App::showSoundSetting checks one of these two and unchecks the other.
    sound.addItem(u"SoundOn"_s, u"On"_s);
    sound.addItem(u"SoundOff"_s, u"Off"_s);
    sound.addSeparator(u"SoundSeparator"_s);
    // App's constructor dereferences this item for its voice, so it must exist once the bar is
    // built.
    sound.addItem(u"SoundSpeakSpanish"_s, u"Speak Spanish"_s, u"Ctrl+R"_s);

    addMenu(u"CheckForUpdateMenu"_s, u"&Check For Update"_s).addItem(u"CheckForUpdateCheckNow"_s, u"Check Now"_s);

    MenuItem& help = addMenu(u"HelpMenu"_s, u"Lexorino &Help"_s);
    help.addItem(u"HelpShow"_s, u"Show Help"_s);
    help.addItem(u"LexorinoHelpAbout"_s, u"About..."_s, {}, MenuItem::Role::About);
}
