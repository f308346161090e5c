// A fresh start for each test of windows: what FileFixture gives, and no windows left over.
#include "tests/support/Fixture.h"

#include "framework/widgets/Application.h"
#include "framework/widgets/Listbox.h"
#include "framework/widgets/Window.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QTest>

// Ends a window test and supplies the player's actions: typing, menu choices and clicks. Windows
// are destroyed before FileFixture::cleanup(), so a dialog they show while closing is still
// counted and the folder still exists. A failed check in a helper returns from that helper alone,
// and its caller goes on.
void Fixture::cleanup()
{
    Window::destroyAll();
    FileFixture::cleanup();
}

void typeKeys(QWidget* widget, const QString& text)
{
    // Sends each character as text with no real key code, so letters outside the keyboard's keys
    // work too.
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

void triggerMenuItem(const QString& name)
{
    MenuItem* item = Application::instance().defaultMenuBar().Child(name);
    QVERIFY2(item, qPrintable(name));
    item->action()->trigger();
}

void activate(QWidget* window)
{
    window->show();
    QApplication::setActiveWindow(window);
    QVERIFY(QApplication::activeWindow() == window);
}

Listbox* makeList(QWidget* parent, ListModel& model)
{
    auto* list = new Listbox(parent, QStringLiteral("Words"), Place{0, 0, 300, 200}, {50, 50}, Style{});
    list->showModel(model);
    return list;
}

Rows rowsOf(const Listbox& list)
{
    return rowsOf(list.model());
}

void clickCell(Listbox& list, int row, int column)
{
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualRect(list.model().index(row, column)).center());
}

// Clicks the cell first, then double-clicks it; returns null if no editor opened.
QLineEdit* editCell(Listbox& list, int row, int column)
{
    clickCell(list, row, column);
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, list.visualRect(list.model().index(row, column)).center());
    return list.viewport()->findChild<QLineEdit*>();
}
