// Menus: shared items and check marks, and the order in which handlers serve an item.
#include "tests/framework/MenuTest.h"

#include "tests/framework/ProbeWindow.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Menu items are triggered by name, and the tests check which handler or focused control served
// them and what the menu bars show afterwards. init makes a new ProbeApplication for every test,
// and the windows are reached through their instance() calls while it exists. A test first binds
// handlers and activates a window, as the active window decides who is asked first, and then
// triggers the item. actionInBar finds an action by its exact menu and item texts, ampersand
// included, and gives nullptr when there is none. The field and area tests share one table of
// cases and one check.
QAction* actionInBar(QMainWindow& window, const QString& menuText, const QString& itemText)
{
    for (QAction* menuAction : window.menuBar()->actions()) {
        if (menuAction->text() != menuText)
            continue;
        for (QAction* action : menuAction->menu()->actions()) {
            if (action->text() == itemText)
                return action;
        }
    }
    return nullptr;
}

} // namespace

void MenuTest::init()
{
    fixture_.init();
    app_ = std::make_unique<ProbeApplication>();
}

// Undoes init in reverse: the application goes first, while what the fixture set up is still in
// place.
void MenuTest::cleanup()
{
    app_.reset();
    fixture_.cleanup();
}

void MenuTest::everyWindowShowsTheSharedItems()
{
    ProbeWindow& probe = ProbeWindow::instance();
    HiddenWindow& hidden = HiddenWindow::instance();
    QCOMPARE(&probe.windowMenuBar(), &app_->defaultMenuBar());
    QCOMPARE(&hidden.windowMenuBar(), &app_->defaultMenuBar());
    QAction* inProbe = actionInBar(probe, u"&File"_s, u"Print Help"_s);
    QVERIFY(inProbe);
    // Compares pointers, not texts: both windows must show the very same action, not two that look
    // alike.
    QCOMPARE(actionInBar(hidden, u"&File"_s, u"Print Help"_s), inProbe);
    QCOMPARE(inProbe->shortcut(), QKeySequence(QKeySequence::Print));
}

void MenuTest::checkMarkIsSharedByEveryBar()
{
    ProbeWindow& probe = ProbeWindow::instance();
    HiddenWindow& hidden = HiddenWindow::instance();
    MenuItem* on = app_->defaultMenuBar().Child(u"SoundOn"_s);
    QVERIFY(!on->Checked());
    // The item is not checkable until a check mark is first set; the checks after setChecked(true)
    // need it to be, since a QAction that is not checkable never reads as checked.
    QVERIFY(!on->action()->isCheckable());

    on->setChecked(true);
    QVERIFY(actionInBar(probe, u"Sound"_s, u"On"_s)->isChecked());
    QVERIFY(actionInBar(hidden, u"Sound"_s, u"On"_s)->isChecked());
    // The other direction: unchecking the action found through one window's bar must reach the
    // MenuItem.
    actionInBar(hidden, u"Sound"_s, u"On"_s)->setChecked(false);
    QVERIFY(!on->Checked());
}

void MenuTest::dispatchOrder_data()
{
    QTest::addColumn<bool>("windowHandles");
    QTest::addColumn<bool>("windowResult");
    QTest::addColumn<bool>("applicationHandles");
    QTest::addColumn<bool>("activeIsProbe");
    // The names of the handlers expected to run, in order. A window handler returning false passes
    // the item on, so "window" is followed by "app"; one returning true ends the search.
    QTest::addColumn<QStringList>("ran");
    QTest::newRow("window handles it") << true << true << true << true << QStringList{u"window"_s};
    QTest::newRow("window passes it on") << true << false << true << true << QStringList{u"window"_s, u"app"_s};
    QTest::newRow("window has no handler") << false << false << true << true << QStringList{u"app"_s};
    // The probe window's handler would accept the item, but its window is not active, so only the
    // application's runs.
    QTest::newRow("another window is active") << true << true << true << false << QStringList{u"app"_s};
    QTest::newRow("nobody serves it") << true << true << false << false << QStringList{};
}

void MenuTest::dispatchOrder()
{
    QFETCH(bool, windowHandles);
    QFETCH(bool, windowResult);
    QFETCH(bool, applicationHandles);
    QFETCH(bool, activeIsProbe);
    QFETCH(QStringList, ran);

    QStringList log;
    ProbeWindow& probe = ProbeWindow::instance();
    HiddenWindow& other = HiddenWindow::instance();
    if (windowHandles) {
        // std::nullopt means the name was found and bound. The handlers capture this method's
        // locals by reference, so they must not run after it returns.
        QCOMPARE(probe.addMenuHandler(u"FilePrintHelp"_s,
                                      [&] {
                                          log.append(u"window"_s);
                                          return windowResult;
                                      }),
                 std::nullopt);
    }
    if (applicationHandles) {
        QCOMPARE(app_->addMenuHandler(u"FilePrintHelp"_s,
                                      [&] {
                                          log.append(u"app"_s);
                                          return false;
                                      }),
                 std::nullopt);
    }
    if (activeIsProbe)
        activate(&probe);
    else
        activate(&other);
    // Comes after activation, because the window active at this moment is the one whose handler is
    // tried.
    triggerMenuItem(u"FilePrintHelp"_s);
    QCOMPARE(log, ran);
    QVERIFY(!app_->isQuitting());
}

// A handler bound to a name no bar item has would never run; the binding says so and keeps the name.
void MenuTest::bindingToAMissingItemIsReported()
{
    ProbeWindow& probe = ProbeWindow::instance();
    const QString failure = u"The menu bar has no item named \"FilePrintHeIp\" to bind a handler to"_s;
    // Has to be announced before the call that warns; an announced message that never comes fails
    // the test too.
    QTest::ignoreMessage(QtWarningMsg, qPrintable(failure));
    QCOMPARE(probe.addMenuHandler(u"FilePrintHeIp"_s, [] { return true; }), failure);
    QTest::ignoreMessage(QtWarningMsg, "The menu bar has no item named \"NoSuchItem\" to bind a handler to");
    QVERIFY(app_->addMenuHandler(u"NoSuchItem"_s, [] { return true; }).has_value());
    // A failed binding must not get in the way of a later good one on the same window.
    QCOMPARE(probe.addMenuHandler(u"FilePrintHelp"_s, [] { return true; }), std::nullopt);

    // Names that failed to bind are kept apart from the bound ones, and each window or application
    // keeps its own.
    QCOMPARE(probe.menuHandlers().unboundNames(), QStringList{u"FilePrintHeIp"_s});
    QCOMPARE(probe.menuHandlers().names(), QStringList{u"FilePrintHelp"_s});
    QCOMPARE(app_->menuHandlers().unboundNames(), QStringList{u"NoSuchItem"_s});
    QVERIFY(!app_->menuHandlers().has(u"NoSuchItem"_s));
}

void MenuTest::quitItemQuits()
{
    ProbeWindow& probe = ProbeWindow::instance();
    activate(&probe);
    // A QPointer turns null if the window is deleted. The last check reads through it, so the
    // window must still exist after quitting, closed exactly once.
    QPointer<ProbeWindow> guard(&probe);
    triggerMenuItem(u"FileQuit"_s);
    QVERIFY(app_->isQuitting());
    QCOMPARE(guard->closes, 1);
}

namespace {

// The control holds "gato" with an "s" added after it, "ga" is selected, the clipboard holds
// "perro". A read-only control takes only Copy and Select All.
void addEditCases()
{
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("clipboard");

    struct Outcome
    {
        QString text;
        QString clipboard;
    };
    struct Case
    {
        QString item;
        Outcome editable;
        Outcome readOnly;
    };
    // Each case starts from "gatos" with "ga" selected. Undo takes back the added "s"; Cut leaves
    // "tos" and puts "ga" on the clipboard; Paste puts "perro" in place of "ga", giving
    // "perrotos"; Clear removes "ga" but leaves the clipboard alone.
    const QList<Case> cases{
        {u"EditUndo"_s, {u"gato"_s, u"perro"_s}, {u"gatos"_s, u"perro"_s}},
        {u"EditCut"_s, {u"tos"_s, u"ga"_s}, {u"gatos"_s, u"perro"_s}},
        {u"EditCopy"_s, {u"gatos"_s, u"ga"_s}, {u"gatos"_s, u"ga"_s}},
        {u"EditPaste"_s, {u"perrotos"_s, u"perro"_s}, {u"gatos"_s, u"perro"_s}},
        {u"EditClear"_s, {u"tos"_s, u"perro"_s}, {u"gatos"_s, u"perro"_s}},
        {u"EditSelectAll"_s, {u"gatos"_s, u"perro"_s}, {u"gatos"_s, u"perro"_s}},
    };
    // Six items in two modes give twelve rows, with the mode in the row's name to keep the names
    // distinct.
    for (const bool readOnly : {false, true}) {
        for (const Case& c : cases) {
            const Outcome& outcome = readOnly ? c.readOnly : c.editable;
            const QString name = (readOnly ? u"read-only, "_s : u"editable, "_s) + c.item;
            QTest::newRow(qPrintable(name)) << readOnly << c.item << outcome.text << outcome.clipboard;
        }
    }
}

// What the item left: the control's text, the clipboard, and the whole text selected only by
// Select All.
void checkEditOutcome(const QString& shown, const QString& selected)
{
    // QFETCH reads the current data row, so it works in a helper as long as the names match the
    // columns of addEditCases. A failed check returns from this helper alone, which is why callers
    // make it their last step.
    QFETCH(QString, item);
    QFETCH(QString, text);
    QFETCH(QString, clipboard);
    QCOMPARE(shown, text);
    QCOMPARE(QGuiApplication::clipboard()->text(), clipboard);
    // Checks both ways: Select All must select the whole text, and no other item may leave it all
    // selected.
    QCOMPARE(selected == shown, item == u"EditSelectAll");
}

} // namespace

void MenuTest::editItemsActOnTheFocusedField_data()
{
    addEditCases();
}

void MenuTest::editItemsActOnTheFocusedField()
{
    QFETCH(bool, readOnly);
    QFETCH(QString, item);
    ProbeWindow& probe = ProbeWindow::instance();
    activate(&probe);
    QGuiApplication::clipboard()->setText(u"perro"_s);
    // setText clears the field's undo history, so the "s" inserted next is the one step Undo can
    // take back.
    probe.Field->setText(u"gato"_s);
    probe.Field->end(false);
    probe.Field->insert(u"s"_s);
    probe.Field->setReadOnly(readOnly);
    // Takes a start and a length: two characters from 0, "ga".
    probe.Field->setSelection(0, 2);
    probe.Field->setFocus();
    triggerMenuItem(item);
    checkEditOutcome(probe.Field->text(), probe.Field->selectedText());
}

void MenuTest::editItemsActOnTheFocusedArea_data()
{
    addEditCases();
}

void MenuTest::editItemsActOnTheFocusedArea()
{
    QFETCH(bool, readOnly);
    QFETCH(QString, item);
    ProbeWindow& probe = ProbeWindow::instance();
    activate(&probe);
    QGuiApplication::clipboard()->setText(u"perro"_s);
    // The first text is given at construction, so the "s" inserted below is the edit that Undo
    // removes.
    auto* notes = new TextArea(probe.centralWidget(), u"Notes"_s, Place{10, 100, 200, 60}, u"gato"_s, Style{});
    notes->moveCursor(QTextCursor::End);
    notes->insertPlainText(u"s"_s);
    notes->setReadOnly(readOnly);
    // textCursor() returns a copy, so the selection takes effect only with setTextCursor. The
    // second setPosition keeps the anchor at 0 and moves the end to 2, selecting "ga".
    QTextCursor cursor = notes->textCursor();
    cursor.setPosition(0);
    cursor.setPosition(2, QTextCursor::KeepAnchor);
    notes->setTextCursor(cursor);
    notes->setFocus();
    triggerMenuItem(item);
    // A QTextCursor marks paragraph breaks in selectedText with a special character, so comparing
    // it with the plain text relies on the text being one line.
    checkEditOutcome(notes->toPlainText(), notes->textCursor().selectedText());
}
