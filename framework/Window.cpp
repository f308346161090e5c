// Windows: fixed-size top-level windows, one implicit instance per class.
#include "framework/widgets/Window.h"

#include "framework/widgets/Application.h"
#include "framework/widgets/Controls.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QHash>
#include <QKeyEvent>
#include <QLayout>
#include <QMenuBar>
#include <QPointer>

namespace {

// Builds fixed-size windows and tracks those opened as the implicit instance of their type. open()
// lists a window, runs Event_Open and shows it if it is to be visible and was not closed
// meanwhile; find() returns it until closeEvent marks it closed, unlists it and runs Event_Close.
// Deletion follows later through WA_DeleteOnClose, so closed_ tells a dying window from a live
// one. ShowModal() waits in a nested event loop that hiding, closing or destroying the window
// ends.
struct Instance
{
    std::type_index type;
    QPointer<Window> window;
};

// Open implicit instances, in the order they were made.
QList<Instance>& instances()
{
    static QList<Instance> list;
    return list;
}

QHash<std::type_index, std::function<Window*()>>& makers()
{
    static QHash<std::type_index, std::function<Window*()>> table;
    return table;
}

void forget(const Window* window)
{
    instances().removeIf([window](const Instance& i) { return i.window == window || i.window.isNull(); });
}

Qt::WindowFlags flagsFor(const WindowProperties& properties)
{
    // CustomizeWindowHint turns off the default title bar buttons, so only those added below are
    // asked for.
    Qt::WindowFlags flags =
        (properties.movableModal ? Qt::Dialog : Qt::Window) | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (properties.closeBox)
        flags |= Qt::WindowCloseButtonHint;
    if (properties.minimizeBox)
        flags |= Qt::WindowMinimizeButtonHint;
    if (properties.maximizeBox)
        flags |= Qt::WindowMaximizeButtonHint;
    return flags;
}

// A bar without menus, for a window made without an application object, as a test makes one.
class EmptyBar final : public MenuBar
{
public:
    explicit EmptyBar(QObject* parent) : MenuBar(parent) {}
};

MenuBar* defaultBar(QObject* window)
{
    if (Application::exists())
        return &Application::instance().defaultMenuBar();
    return new EmptyBar(window);
}

// Watches a window for its first paint, then hands the work to the event loop and goes.
class FirstFrameWatch final : public QObject
{
public:
    FirstFrameWatch(QWidget& window, QObject* context, std::function<void()> then)
        : QObject(&window), context_(context), then_(std::move(then))
    {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            // Queued, so the work runs after this paint has been handled; Qt drops it if context
            // is destroyed first.
            if (context_)
                QMetaObject::invokeMethod(context_, std::move(then_), Qt::QueuedConnection);
            deleteLater();
            // The object lives until the event loop deletes it, so the filter goes now: a second
            // paint would otherwise queue the moved-from function.
            parent()->removeEventFilter(this);
        }
        return false;
    }

private:
    QPointer<QObject> context_;
    std::function<void()> then_;
};

} // namespace

Window::Window(const WindowProperties& properties)
    : QMainWindow(nullptr, flagsFor(properties)), content_(new QWidget(this)),
      menuBar_(properties.menuBar ? properties.menuBar : defaultBar(this)), closeBox_(properties.closeBox),
      visibleWhenCreated_(properties.visible)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(properties.title);
    // A movable modal window is modal from its first showing (a visible window ignores a change),
    // and shows no menu bar: no menu command may run while it is up.
    if (properties.movableModal)
        setWindowModality(Qt::ApplicationModal);
    else
        setMenuBar(menuBar_->createWidget(this));
    content_->setFixedSize(properties.width, properties.height);
    setCentralWidget(content_);
    // Ties the window to its layout's size hint, so the fixed content plus any menu bar decides
    // the size and the user cannot change it.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

Window::~Window()
{
    endModalLoops();
    forget(this);
}

void Window::open(std::type_index type)
{
    // Listed before Event_Open, so a find() during that handler returns this window.
    instances().append({type, this});
    layout()->activate();
    Event_Open();
    if (visibleWhenCreated_ && !closed_)
        Show();
}

Window* Window::find(std::type_index type)
{
    for (const Instance& i : instances()) {
        if (i.type == type && i.window && !i.window->closed_)
            return i.window;
    }
    return nullptr;
}

// The reference points into the table, or at an empty function when the type has no maker; a later
// setMaker or forgetMakers can invalidate it.
const Window::WindowMaker& Window::makerOf(std::type_index type)
{
    static const WindowMaker none;
    const auto found = makers().constFind(type);
    return found == makers().cend() ? none : *found;
}

void Window::setMaker(std::type_index type, WindowMaker make)
{
    makers().insert(type, std::move(make));
}

void Window::forgetMakers()
{
    makers().clear();
}

void Window::closeAll()
{
    // A copy, because closing a window removes its entry from the list through forget(); the
    // QPointer turns null if a handler destroys a later window.
    const QList<Instance> open = instances();
    for (const Instance& i : open) {
        if (i.window)
            i.window->Close();
    }
}

void Window::destroyAll()
{
    const QList<Instance> open = instances();
    // Emptied first, so the destructors' forget() has nothing to remove. Deleting directly skips
    // closeEvent, so Event_Close does not run.
    instances().clear();
    for (const Instance& i : open)
        delete i.window.data();
}

void Window::Show()
{
    show();
    raise();
    activateWindow();
}

Window::ModalEnd Window::ShowModal()
{
    QPointer<Window> self(this);
    const Qt::WindowModality modality = windowModality();
    setWindowModality(Qt::ApplicationModal);
    Show();
    QEventLoop loop;
    modalLoops_.append(&loop);
    loop.exec();
    // The window may have been deleted while the loop ran, so its members are touched only while
    // self holds; a destroyed window counts as Closed.
    if (self) {
        modalLoops_.removeOne(&loop);
        setWindowModality(modality);
    }
    if (isQuitting())
        return ModalEnd::Quitting;
    return !self || self->closed_ ? ModalEnd::Closed : ModalEnd::Hidden;
}

void Window::bringToFront()
{
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    QWidget* modal = QApplication::activeModalWidget();
    QWidget* front = modal ? modal : this;
    front->raise();
    front->activateWindow();
}

void Window::Hide()
{
    hide();
}

void Window::Close()
{
    closeRequested_ = true;
    close();
}

void Window::setVisible(bool visible)
{
    QMainWindow::setVisible(visible);
    if (!visible)
        endModalLoops();
}

void Window::endModalLoops()
{
    // The loops stay listed here; each ShowModal removes its own after exec() returns.
    for (QEventLoop* loop : std::as_const(modalLoops_))
        loop->quit();
}

int Window::Left() const
{
    return geometry().x() + content_->x();
}

void Window::setLeft(int left)
{
    QRect frame = geometry();
    frame.moveLeft(left - content_->x());
    setGeometry(frame);
}

// Measured at the content, below any menu bar: with the geometry's y at 100 and the content 20
// down, Top is 120, and setTop(150) moves the geometry to 130.
int Window::Top() const
{
    return geometry().y() + content_->y();
}

void Window::setTop(int top)
{
    QRect frame = geometry();
    frame.moveTop(top - content_->y());
    setGeometry(frame);
}

bool Window::isQuitting()
{
    return Application::exists() && Application::instance().isQuitting();
}

std::optional<QString> Window::addMenuHandler(const QString& itemName, std::function<bool()> handler)
{
    return handlers_.add(*menuBar_, itemName, std::move(handler));
}

void Window::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        pressDefaultButton();
    else if (event->key() == Qt::Key_Escape)
        pressCancelButton();
    else
        QMainWindow::keyPressEvent(event);
}

void Window::pressDefaultButton()
{
    for (PushButton* button : content_->findChildren<PushButton*>()) {
        // Only the first usable button is pushed; disabled or hidden ones are passed over.
        if (button->isDefault() && button->isEnabled() && button->isVisible()) {
            button->Push();
            return;
        }
    }
}

void Window::pressCancelButton()
{
    for (PushButton* button : content_->findChildren<PushButton*>()) {
        if (button->isCancel() && button->isEnabled() && button->isVisible()) {
            button->Push();
            return;
        }
    }
}

void Window::closeEvent(QCloseEvent* event)
{
    // A window without a close box is only hidden when anything but the program asks it to close.
    if (!closeBox_ && !closeRequested_ && !isQuitting()) {
        // The window stays listed and can be shown again; hiding it also ends a ShowModal.
        event->ignore();
        hide();
        return;
    }
    if (closed_) {
        event->accept();
        return;
    }
    // Set before Event_Close, so a close request from that handler does not run it again, and
    // ShowModal reports Closed rather than Hidden.
    closed_ = true;
    forget(this);
    Event_Close();
    endModalLoops();
    event->accept();
}

void afterFirstFrame(QWidget& window, QObject* context, std::function<void()> then)
{
    // The window owns the watch, so nothing is stored here; if the window is destroyed unpainted,
    // then never runs.
    new FirstFrameWatch(window, context, std::move(then));
}
