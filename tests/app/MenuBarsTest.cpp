// The two menu bars, item by item, and which windows show them.
#include "tests/app/MenuBarsTest.h"

#include "app/Startup.h"
#include "help/Help.h"
#include "help/MenuBar2.h"
#include "progress/Progress.h"
#include "quiz/Window1.h"
#include "scores/Congratulations.h"
#include "scores/GameScores.h"
#include "update/AboutBox.h"
#include "update/selfTest.h"
#include "wordlist/Maintenance.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// One line per menu and item: name | text | shortcut | role, items indented under their menu.
QStringList describe(const MenuBar& bar)
{
    QStringList lines;
    for (const MenuItem* menu : bar.menus()) {
        lines.append(menu->Name() + u" | "_s + menu->Text());
        // Two levels are written, menus and their items; anything below an item would not appear.
        for (const MenuItem* item : menu->children()) {
            QString line = u"  "_s + item->Name() + u" | "_s + item->Text();
            // Each further part is added only when it applies, so a short line says something too:
            // "  SoundOn | On" means no shortcut, no quit or about role, not checked and enabled.
            if (!item->KeyboardShortcut().isEmpty())
                line += u" | "_s + item->KeyboardShortcut();
            // On macOS Qt uses this role to move the item into the application menu, so losing it
            // would change where the player finds Quit.
            if (item->action()->menuRole() == QAction::QuitRole)
                line += u" | quit"_s;
            if (item->action()->menuRole() == QAction::AboutRole)
                line += u" | about"_s;
            if (item->Checked())
                line += u" | checked"_s;
            if (!item->Enabled())
                line += u" | disabled"_s;
            lines.append(line);
        }
    }
    return lines;
}

// Both bars have the same Edit menu except for the names of its two separators, so only those are
// parameters. A separator shows as an item whose text is "-".
const QStringList editMenu(const QString& firstSeparator, const QString& secondSeparator)
{
    return {u"EditMenu | &Edit"_s,
            u"  EditUndo | &Undo | Ctrl+Z"_s,
            u"  "_s + firstSeparator + u" | -"_s,
            u"  EditCut | Cu&t | Ctrl+X"_s,
            u"  EditCopy | &Copy | Ctrl+C"_s,
            u"  EditPaste | &Paste | Ctrl+V"_s,
            u"  EditClear | Clear"_s,
            u"  "_s + secondSeparator + u" | -"_s,
            u"  EditSelectAll | Select &All | Ctrl+A"_s};
}

// Reads the titles from the window's QMenuBar, the widget on the screen, while describe() reads
// the MenuBar object behind it. Comparing both shows that the one has reached the other.
QStringList menuTitles(const QMainWindow& window)
{
    QStringList titles;
    for (const QAction* action : window.menuBar()->actions())
        titles.append(action->text());
    return titles;
}

} // namespace

// The App goes first, while what the fixture set up still stands. Resetting it here also means
// that the next test does not start a second App beside this one.
void MenuBarsTest::cleanup()
{
    app_.reset();
    fixture_.cleanup();
}

void MenuBarsTest::applicationBar()
{
    // Written before the start, because the setting is read then. "False" puts the check on
    // SoundOff; without a file it would be on SoundOn.
    fixture_.writePreferencesFile(u"lexorino.plist"_s, QByteArray("False\n"));
    app_ = startLexorino();
    // The order of the lines is part of the expectation: menus from left to right, each followed
    // by its items from top to bottom. "  FileQuit | Quit | Ctrl+Q | quit" reads as name, text,
    // shortcut and role.
    const QStringList expected = QStringList{u"FileMenu | &File"_s, u"  FilePrintHelp | Print Help | Ctrl+P"_s,
                                             u"  FileQuit | Quit | Ctrl+Q | quit"_s} +
                                 editMenu(u"UntitledMenu1"_s, u"UntitledMenu0"_s) +
                                 QStringList{u"ScoresMenu | &Scores"_s,
                                             u"  ScoresShowScores | Show Scores"_s,
                                             u"  ScoresSeparator | -"_s,
                                             u"  ScoresRepeatMistakes | Repeat Mistakes"_s,
                                             u"  ScoresShowProgress | Show Progress"_s,
                                             u"MaintenanceMenu | &Maintenance"_s,
                                             u"  MaintenanceShow | Show Maintenance"_s,
                                             u"SoundMenu | S&ound"_s,
                                             u"  SoundOn | On"_s,
                                             u"  SoundOff | Off | checked"_s,
                                             u"  SoundSeparator | -"_s,
                                             u"  SoundSpeakSpanish | Speak Spanish | Ctrl+R"_s,
                                             u"CheckForUpdateMenu | &Check For Update"_s,
                                             u"  CheckForUpdateCheckNow | Check Now"_s,
                                             u"HelpMenu | Lexorino &Help"_s,
                                             u"  HelpShow | Show Help"_s,
                                             u"  LexorinoHelpAbout | About... | about"_s};
    QCOMPARE(describe(app_->defaultMenuBar()), expected);
    QCOMPARE(menuTitles(Window1::instance()), (QStringList{u"&File"_s, u"&Edit"_s, u"&Scores"_s, u"&Maintenance"_s,
                                                           u"S&ound"_s, u"&Check For Update"_s, u"Lexorino &Help"_s}));
    // describe() shows the shortcut as the text the item keeps. This checks the key sequence on
    // the QAction, which is what Qt reacts to when keys are pressed.
    QCOMPARE(app_->defaultMenuBar().Child(u"FileQuit"_s)->action()->shortcut(), QKeySequence(u"Ctrl+Q"_s));
}

void MenuBarsTest::helpWindowBar()
{
    app_ = startLexorino();
    Help& help = Help::instance();
    // qobject_cast gives null for a bar of another class, so this fails if the help window shows
    // the application's bar.
    QVERIFY(qobject_cast<MenuBar2*>(&help.windowMenuBar()));
    const QStringList expected = QStringList{u"FileMenu | &File"_s, u"  FilePrintHelp | Print Help | Ctrl+P"_s,
                                             u"  FileQuit | Quit | Ctrl+Q | quit"_s} +
                                 editMenu(u"EditSeparator1"_s, u"EditSeparator2"_s);
    QCOMPARE(describe(help.windowMenuBar()), expected);
    QCOMPARE(menuTitles(help), (QStringList{u"&File"_s, u"&Edit"_s}));
}

// The title is the key by which the test finds its window among the top-level widgets, so it has
// to match the window's title exactly.
void MenuBarsTest::otherWindowsShowTheApplicationBar_data()
{
    QTest::addColumn<QString>("title");
    QTest::newRow("Scores") << u"High Scores"_s;
    QTest::newRow("Maintenance") << u"Lexorino Maintenance"_s;
    QTest::newRow("About") << u"About..."_s;
    QTest::newRow("Self Test") << u"Self Test"_s;
    QTest::newRow("Progress") << u"Progress"_s;
}

// Every window the program makes and the application bind their handlers to items their bars have.
void MenuBarsTest::everyBindingNamesAnExistingItem()
{
    app_ = startLexorino();
    const QList<Window*> windows{&Window1::instance(),         &Maintenance::instance(), &GameScores::instance(),
                                 &Congratulations::instance(), &Help::instance(),        &AboutBox::instance(),
                                 &selfTest::instance(),        &Progress::instance()};
    // The names left over are compared with an empty list, not just counted, so a failure can show
    // the first name that has no item.
    QCOMPARE(app_->menuHandlers().unboundNames(), QStringList());
    // Without any handlers the check above would pass too; the count rules that out. A handler
    // added to or taken from the application changes this number.
    QCOMPARE(app_->menuHandlers().names().size(), 9);
    for (const Window* window : windows)
        QVERIFY2(window->menuHandlers().unboundNames().isEmpty(), qPrintable(window->windowTitle()));
    // One item can have handlers in several windows: SoundSpeakSpanish in Window1 and Maintenance,
    // FilePrintHelp in Window1 and Help. Comparing whole lists also catches a handler that was
    // added.
    QCOMPARE(Window1::instance().menuHandlers().names(), (QStringList{u"FilePrintHelp"_s, u"SoundSpeakSpanish"_s}));
    QCOMPARE(Maintenance::instance().menuHandlers().names(), QStringList{u"SoundSpeakSpanish"_s});
    QCOMPARE(Help::instance().menuHandlers().names(), QStringList{u"FilePrintHelp"_s});
}

void MenuBarsTest::otherWindowsShowTheApplicationBar()
{
    QFETCH(QString, title);
    app_ = startLexorino();
    // These calls are made for their effect alone: the windows have to exist before
    // topLevelWidgets() is searched, which lists hidden ones as well.
    GameScores::instance();
    Maintenance::instance();
    AboutBox::instance();
    selfTest::instance();
    Progress::instance();
    Window* found = nullptr;
    // The search does not stop at a match. A widget with the right title that is no Window makes
    // found null, and the check below then fails.
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->windowTitle() == title)
            found = qobject_cast<Window*>(widget);
    }
    QVERIFY(found);
    // Addresses are compared, so a second bar with equal items would not do: the window has to
    // share the application's own.
    QCOMPARE(&found->windowMenuBar(), &app_->defaultMenuBar());
    // The bar object is shared but each window has its own QMenuBar, so the visible titles are
    // compared as well.
    QCOMPARE(menuTitles(*found), menuTitles(Window1::instance()));
}
