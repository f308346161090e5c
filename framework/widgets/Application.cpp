// The application object: the default menu bar, the version record, menu handlers and Quit.
#include "framework/widgets/Application.h"

#include "framework/core/QuitSignals.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSessionManager>

using namespace Qt::StringLiterals;

namespace {

Application* registered = nullptr;

// Runs one Edit command on a text control; the kinds of control differ only in how they clear.
// A read-only control takes only the commands that leave its text as it is.
template <class Editor, class Clear>
void edit(Editor* editor, const QString& itemName, Clear clear)
{
    if (editor->isReadOnly() && itemName != u"EditCopy" && itemName != u"EditSelectAll")
        return;
    if (itemName == u"EditUndo")
        editor->undo();
    else if (itemName == u"EditCut")
        editor->cut();
    else if (itemName == u"EditCopy")
        editor->copy();
    else if (itemName == u"EditPaste")
        editor->paste();
    else if (itemName == u"EditClear")
        clear();
    else if (itemName == u"EditSelectAll")
        editor->selectAll();
}

// The framework's own Edit behaviour, on the focused text control.
void editFocusedText(const QString& itemName)
{
    QWidget* focus = QApplication::focusWidget();
    if (auto* combo = qobject_cast<QComboBox*>(focus))
        focus = combo->lineEdit();
    if (auto* field = qobject_cast<QLineEdit*>(focus))
        edit(field, itemName, [field] { field->del(); });
    else if (auto* area = qobject_cast<QPlainTextEdit*>(focus))
        edit(area, itemName, [area] { area->textCursor().removeSelectedText(); });
}

} // namespace

Application::Application(MenuBar* defaultBar, ProgramVersion version)
    : menuBar_(defaultBar), version_(std::move(version))
{
    Q_ASSERT(!registered);
    registered = this;
    menuBar_->setParent(this);
    serve(*menuBar_);
    Window::setHost(this);
    QApplication::setQuitOnLastWindowClosed(false);
    // Ending the program through the system is a normal quit: every window closes and saves.
    connect(new QuitSignals(this), &QuitSignals::received, this, &Application::quitForSystem);
    connect(qApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager&) { quitForSystem(); });
    connect(qApp, &QCoreApplication::aboutToQuit, this, &Application::Quit);
}

Application::~Application()
{
    Window::destroyAll();
    Window::forgetMakers();
    Window::setHost(nullptr);
    registered = nullptr;
}

Application& Application::instance()
{
    Q_ASSERT(registered);
    return *registered;
}

bool Application::exists()
{
    return registered != nullptr;
}

void Application::serve(const MenuBar& bar)
{
    connect(&bar, &MenuBar::chosen, this, &Application::dispatch);
}

std::optional<QString> Application::addMenuHandler(const QString& itemName, std::function<bool()> handler)
{
    return handlers_.add(*menuBar_, itemName, std::move(handler));
}

void Application::quitForSystem()
{
    if (!quitting_)
        unattended_ = true;
    Quit();
}

void Application::Quit()
{
    if (quitting_)
        return;
    quitting_ = true;
    Q_EMIT quitStarted();
    Window::closeAll();
    QCoreApplication::quit();
}

void Application::dispatch(const MenuItem& item)
{
    const QString name = item.Name();
    if (auto* window = qobject_cast<Window*>(QApplication::activeWindow())) {
        if (window->menuHandlers().run(name))
            return;
    }
    if (handlers_.run(name))
        return;
    if (item.action()->menuRole() == QAction::QuitRole) {
        Quit();
        return;
    }
    editFocusedText(name);
}
