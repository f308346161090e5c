// Small windows and an application object for exercising the framework on its own.
#include "tests/framework/ProbeWindow.h"

using namespace Qt::StringLiterals;

// Builds the menu bar, application and two windows that the framework's tests drive. The
// application hands a new bar and version 1.2.3 to its base class. The probe window fills itself
// with controls named after its members, so a test can find them by name. The hidden window has no
// close box and starts invisible, which gives closing and modal showing a second case.
ProbeBar::ProbeBar() : MenuBar(nullptr)
{
    MenuItem& file = addMenu(u"FileMenu"_s, u"&File"_s);
    file.addItem(u"FilePrintHelp"_s, u"Print Help"_s, u"Ctrl+P"_s);
    file.addItem(u"FileQuit"_s, u"Quit"_s, u"Ctrl+Q"_s, MenuItem::Role::Quit);
    MenuItem& edit = addMenu(u"EditMenu"_s, u"&Edit"_s);
    edit.addItem(u"EditUndo"_s, u"&Undo"_s, u"Ctrl+Z"_s);
    edit.addItem(u"EditCut"_s, u"Cu&t"_s, u"Ctrl+X"_s);
    edit.addItem(u"EditCopy"_s, u"&Copy"_s, u"Ctrl+C"_s);
    edit.addItem(u"EditPaste"_s, u"&Paste"_s, u"Ctrl+V"_s);
    edit.addItem(u"EditClear"_s, u"Clear"_s);
    edit.addItem(u"EditSelectAll"_s, u"Select &All"_s, u"Ctrl+A"_s);
    MenuItem& sound = addMenu(u"SoundMenu"_s, u"Sound"_s);
    sound.addItem(u"SoundOn"_s, u"On"_s);
}

ProbeApplication::ProbeApplication() : Application(new ProbeBar, {1, 2, 3, u"1.2.3"_s, u"1.2.3 probe"_s}) {}

ProbeWindow::ProbeWindow() : Window({.title = u"Probe"_s, .width = 300, .height = 200, .closeBox = true})
{
    const Style plain;
    Field = add<TextField>(u"Field"_s, Place{10, 10, 100, 22}, u""_s, plain);
    Choices = add<ComboBox>(u"Choices"_s, Place{10, 40, 100, 20}, plain);
    First = add<PushButton>(u"First"_s, Place{10, 70, 80, 20}, u"First"_s, plain);
    Second = add<PushButton>(u"Second"_s, Place{100, 70, 80, 20}, u"Second"_s, plain);
    // The timer starts out off, and tests fire it through the seam instead of waiting out its
    // period.
    Timer1 = new Timer(this, u"Timer1"_s, 5000);
    // Both buttons append to one list, so it tells which button ran and in what order.
    connect(First, &PushButton::action, this, [this] { pressed.append(u"First"_s); });
    connect(Second, &PushButton::action, this, [this] { pressed.append(u"Second"_s); });
}

HiddenWindow::HiddenWindow()
    : Window({.title = u"Hidden"_s, .width = 200, .height = 100, .closeBox = false, .visible = false})
{}
