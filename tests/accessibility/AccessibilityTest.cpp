// What a screen reader and a keyboard-only player meet: names, labels and the Tab order.
#include "tests/accessibility/AccessibilityTest.h"

#include "app/Startup.h"
#include "framework/core/TestSeams.h"
#include "framework/widgets/Controls.h"
#include "framework/widgets/Listbox.h"
#include "help/Help.h"
#include "progress/Progress.h"
#include "quiz/Window1.h"
#include "scores/Congratulations.h"
#include "scores/GameScores.h"
#include "update/AboutBox.h"
#include "update/selfTest.h"
#include "update/updateWindow.h"
#include "wordlist/Maintenance.h"
#include "wordlist/WordList.h"

#include <QAccessible>
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The control of the window's table that a widget belongs to (a box's own line edit is the box).
QWidget* controlOf(QWidget* widget, const QWidget* content)
{
    // The climb stops at the direct child of content. From content itself, or from a widget
    // outside it, the climb runs past the top-level window and gives null, which focusChain has to
    // filter out.
    while (widget && widget->parentWidget() != content)
        widget = widget->parentWidget();
    return widget;
}

QAccessibleInterface* accessible(QWidget* widget)
{
    QAccessibleInterface* interface = QAccessible::queryAccessibleInterface(widget);
    // Ending the run here lets callers use the interface without a null check. QVERIFY would not
    // do, because it returns without a value and so fits only void functions.
    if (!interface)
        qFatal("no accessible interface for %s", qPrintable(widget->objectName()));
    return interface;
}

// The controls that Tab visits, in the order it visits them, disabled ones included.
QStringList focusChain(const Window& window)
{
    QWidget* content = window.centralWidget();
    QStringList names;
    QWidget* widget = content;
    // Qt's focus chain is a ring. The walk starts at the content widget and ends when it comes
    // round to it again, so the test stands after the body: checked first, it would end the loop
    // at once.
    do {
        widget = widget->nextInFocusChain();
        QWidget* control = controlOf(widget, content);
        // The focus policy is asked of the chain's own widget, the visibility of the control that
        // holds it. isVisibleTo also works while the window itself is not shown. When a box and
        // its inner line edit follow each other in the chain, both map to the same control, and
        // the comparison with the last name lists it once.
        if (control && (widget->focusPolicy() & Qt::TabFocus) && control->isVisibleTo(&window) &&
            (names.isEmpty() || names.last() != control->objectName()))
            names.append(control->objectName());
    } while (widget != content);
    return names;
}

} // namespace

void AccessibilityTest::init()
{
    fixture_.init();
    // The seed is set before the start, so that random choices made from the start-up on are the
    // same in every run.
    TestSeams::seedRandom(11);
    app_ = startLexorino();
}

void AccessibilityTest::cleanup()
{
    // The application goes before the fixture it was started on, in the reverse order of init.
    app_.reset();
    fixture_.cleanup();
}

Window& AccessibilityTest::open(const QString& state)
{
    // The three main window states build on each other: idle is the window as started, question
    // has pushed StartTest, and answered has also picked the first choice and pushed Enter.
    if (state.startsWith(u"main window")) {
        Window1& window = Window1::instance();
        if (state != u"main window, idle")
            window.StartTest->Push();
        if (state == u"main window, answered") {
            window.ComboBox1->setCurrentIndex(0);
            window.Enter->Push();
        }
        return window;
    }
    if (state == u"Maintenance")
        return Maintenance::instance();
    if (state == u"High Scores")
        return GameScores::instance();
    if (state == u"Congratulations")
        return Congratulations::instance();
    if (state == u"Help")
        return Help::instance();
    if (state == u"About")
        return AboutBox::instance();
    if (state == u"Self Test")
        return selfTest::instance();
    if (state == u"Progress")
        return Progress::instance();
    // A closed port: the request fails, and closing the window drops it unanswered.
    TestSeams::redirectHttp(QUrl(u"http://127.0.0.1:9"_s));
    // A state that no branch above matches ends here, so a new window needs its own branch before
    // this point. The redirect has to be in place before the window is made, or its request could
    // go to the real address.
    return updateWindow::instance();
}

void AccessibilityTest::everyControlHasAName_data()
{
    QTest::addColumn<QString>("state");

    for (const QString& state :
         {u"main window, idle"_s, u"main window, question"_s, u"main window, answered"_s, u"Maintenance"_s,
          u"High Scores"_s, u"Congratulations"_s, u"Help"_s, u"About"_s, u"Self Test"_s, u"Update"_s, u"Progress"_s})
        QTest::newRow(qPrintable(state)) << state;
}

void AccessibilityTest::everyControlHasAName()
{
    QFETCH(QString, state);

    Window& window = open(state);
    // Only direct children are taken, because the inner parts of a control, such as a box's line
    // edit, are not controls of their own.
    const QList<QWidget*> controls = window.centralWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    // Without this check a window with no children would pass, as the loop would have nothing to
    // look at.
    QVERIFY(!controls.isEmpty());
    for (QWidget* control : controls) {
        // The interface is fetched before the skip below, so hidden controls and separators must
        // have one too; only their names go unchecked.
        QAccessibleInterface* interface = accessible(control);
        // A separator line is decoration, not a control.
        if (!control->isVisibleTo(&window) || qobject_cast<Separator*>(control))
            continue;
        // Trimming makes a name of nothing but blanks count as missing. The object name is printed
        // on failure, since the control has no accessible name to be known by.
        QVERIFY2(!interface->text(QAccessible::Name).trimmed().isEmpty(), qPrintable(control->objectName()));
    }
    window.Close();
}

void AccessibilityTest::fieldsAreNamedByTheirLabels_data()
{
    QTest::addColumn<QString>("state");
    QTest::addColumn<QString>("control");
    // An empty label means that the row checks the name alone. ComboBox1, for example, must be
    // called "Multiple choice answers" whatever gives it that name, while ChosenWord must also be
    // tied to StaticText1.
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("name");

    QTest::newRow("Spanish text") << u"main window, question"_s << u"ChosenWord"_s << u"StaticText1"_s
                                  << u"Spanish word or phrase"_s;
    QTest::newRow("choices") << u"main window, question"_s << u"ComboBox1"_s << QString()
                             << u"Multiple choice answers"_s;
    QTest::newRow("new English") << u"Maintenance"_s << u"NewWord"_s << u"StaticText2"_s << u"Word or Phrase"_s;
    QTest::newRow("new Spanish") << u"Maintenance"_s << u"NewDescription"_s << u"StaticText3"_s
                                 << u"Spanish Translation"_s;
    QTest::newRow("word list") << u"Maintenance"_s << u"Wordwell"_s << QString() << u"Word list"_s;
    QTest::newRow("characters") << u"Maintenance"_s << u"EditField1"_s << QString() << u"Unusual characters to copy"_s;
    QTest::newRow("scores") << u"High Scores"_s << u"HighScores"_s << QString() << u"High scores"_s;
    QTest::newRow("name") << u"Congratulations"_s << u"NameField"_s << u"StaticText2"_s << u"Name"_s;
    QTest::newRow("help text") << u"Help"_s << u"TextArea1"_s << QString() << u"Help text"_s;
    QTest::newRow("progress") << u"Update"_s << u"ProgressBar1"_s << QString() << u"Update check progress"_s;
    QTest::newRow("score chart") << u"Progress"_s << u"ScoreChart"_s << QString() << u"Scores of your tests"_s;
    QTest::newRow("missed words") << u"Progress"_s << u"MissedWords"_s << QString() << u"Words missed most"_s;
}

void AccessibilityTest::fieldsAreNamedByTheirLabels()
{
    QFETCH(QString, state);
    QFETCH(QString, control);
    QFETCH(QString, label);
    QFETCH(QString, name);

    Window& window = open(state);
    QWidget* widget = window.centralWidget()->findChild<QWidget*>(control);
    // The lookup goes by object name, so a renamed control stops the test here rather than
    // reaching accessible() as a null pointer.
    QVERIFY(widget);
    QAccessibleInterface* interface = accessible(widget);
    QCOMPARE(interface->text(QAccessible::Name), name);
    if (!label.isEmpty()) {
        // The relation is asked from the control's side, so each pair in the result starts with
        // the interface of a label. Exactly one is wanted: with two, a screen reader would have no
        // single name for the field.
        const auto labelledBy = interface->relations(QAccessible::Label);
        QCOMPARE(labelledBy.size(), 1);
        QCOMPARE(labelledBy.first().first->object()->objectName(), label);
    }
    window.Close();
}

void AccessibilityTest::tabOrderFollowsTheTable_data()
{
    QTest::addColumn<QString>("state");
    QTest::addColumn<QStringList>("order");

    QTest::newRow("main window") << u"main window, idle"_s
                                 << QStringList{u"ChosenWord"_s, u"Enter"_s,        u"Quit"_s, u"StartTest"_s,
                                                u"ComboBox1"_s,  u"NextQuestion"_s, u"Kagi"_s};
    // Sort Table and the default list lie below the visible area, so Tab passes them by.
    QTest::newRow("Maintenance") << u"Maintenance"_s
                                 << QStringList{u"Wordwell"_s,       u"DeleteRow"_s,   u"AddRow"_s,    u"NewWord"_s,
                                                u"NewDescription"_s, u"LoadFile"_s,    u"SaveFile"_s,  u"ClearTable"_s,
                                                u"UseDefaultList"_s, u"CloseWindow"_s, u"EditField1"_s};
    QTest::newRow("High Scores") << u"High Scores"_s << QStringList{u"HighScores"_s, u"ClearScores"_s};
    QTest::newRow("Congratulations") << u"Congratulations"_s << QStringList{u"NameField"_s, u"Enter"_s};
    QTest::newRow("About") << u"About"_s << QStringList{u"PushButton1"_s, u"PushButton2"_s};
    QTest::newRow("Progress") << u"Progress"_s << QStringList{u"ScoreChart"_s, u"MissedWords"_s, u"ClearProgress"_s};
}

// The focus chain holds every control in the table's order; pressing Tab walks the enabled ones.
void AccessibilityTest::tabOrderFollowsTheTable()
{
    QFETCH(QString, state);
    QFETCH(QStringList, order);

    Window& window = open(state);
    QCOMPARE(focusChain(window), order);

    QStringList enabled;
    // Tab passes disabled controls by, so the walk below is held against the enabled part of the
    // order only. The full order has already been compared with the focus chain.
    for (const QString& name : std::as_const(order)) {
        if (window.centralWidget()->findChild<QWidget*>(name)->isEnabled())
            enabled.append(name);
    }
    // A widget gets the keyboard focus only in the active window; without this,
    // QApplication::focusWidget() could be null in the loop.
    activate(&window);
    window.centralWidget()->findChild<QWidget*>(enabled.first())->setFocus();
    QStringList visited;
    // Each step notes the focused control before it presses Tab, so the last press leads past the
    // end of the list. With HighScores and ClearScores both enabled, the two steps note those two
    // and the second Tab must bring the focus back to HighScores, which the final comparison
    // checks.
    for (qsizetype step = 0; step < enabled.size(); ++step) {
        visited.append(controlOf(QApplication::focusWidget(), window.centralWidget())->objectName());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QCOMPARE(visited, enabled);
    QCOMPARE(controlOf(QApplication::focusWidget(), window.centralWidget())->objectName(), enabled.first());
    window.Close();
}

// Alt and a menu title's underlined letter open that menu, so every command is in reach.
void AccessibilityTest::everyMenuOpensFromTheKeyboard()
{
    Window1& window = Window1::instance();
    activate(&window);
    QStringList mnemonics;
    for (QAction* title : window.menuBar()->actions()) {
        const QKeySequence mnemonic = QKeySequence::mnemonic(title->text());
        QVERIFY2(!mnemonic.isEmpty(), qPrintable(title->text()));
        // Two titles with the same letter would make the key ambiguous, and one press would no
        // longer be sure to open the wanted menu.
        QVERIFY2(!mnemonics.contains(mnemonic.toString()), qPrintable(title->text()));
        mnemonics.append(mnemonic.toString());

        QTest::keySequence(&window, mnemonic);
        QMenu* menu = title->menu();
        // The menu may open only after further events have run, so the check retries while it
        // processes them.
        QTRY_VERIFY2(menu->isVisible(), qPrintable(title->text()));
        QTest::keyClick(menu, Qt::Key_Escape);
        // The menu must be seen to close before the next title's turn, so that each key is tried
        // with no other menu open.
        QTRY_VERIFY(!menu->isVisible());
    }
}

void AccessibilityTest::wordListIsEditedWithTheKeyboard()
{
    // With the list emptied first, the pair typed below is the only row, and the checks can look
    // for it at row 0.
    app_->words().clear();
    Maintenance& maintenance = Maintenance::instance();
    maintenance.Show();
    activate(&maintenance);
    maintenance.NewWord->setFocus();
    // Keys go to whatever has the focus, not to a named field, so a wrong Tab order puts the text
    // in the wrong place and the test fails.
    typeKeys(QApplication::focusWidget(), u"owl"_s);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    typeKeys(QApplication::focusWidget(), u"búho"_s);
    // Tab led from NewWord to NewDescription. The first Backtab returns to NewWord and the second
    // reaches AddRow, which must be enabled by now, or the focus would pass it by.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), maintenance.AddRow);
    // Space pushes the focused button, so the pair is added without the mouse.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);

    QCOMPARE(maintenance.Wordwell->ListCount(), 1);
    QCOMPARE(maintenance.Wordwell->Cell(0, 0), u"owl"_s);
    QCOMPARE(maintenance.Wordwell->Cell(0, 1), u"búho"_s);
}
