// Windows: fixed-size top-level windows, one implicit instance per class.
#pragma once

#include "framework/widgets/Menus.h"

#include <QMainWindow>

#include <functional>
#include <type_traits>
#include <typeindex>

class MenuBar;
class QEventLoop;

struct WindowProperties
{
    QString title;
    int width = 0;
    int height = 0;
    bool closeBox = true;
    bool minimizeBox = false;
    bool maximizeBox = false;
    bool visible = true;
    // A movable modal window: a dialog with a title bar that blocks every other window while shown.
    bool movableModal = false;
    // The bar the window shows; nullptr shows the application's default bar, or an empty one when
    // there is no application object.
    MenuBar* menuBar = nullptr;
};

// What the application object tells every window: the bar a window shows when it names none, and
// whether the program is quitting. A window made without one, as a test makes it, shows an empty
// bar and never sees a quit.
class WindowHost
{
public:
    virtual MenuBar& defaultMenuBar() const = 0;
    virtual bool isQuitting() const = 0;

protected:
    ~WindowHost() = default;
};

class Window : public QMainWindow
{
    Q_OBJECT

public:
    ~Window() override;

    void Show();
    // How a modal showing ended. When the program is quitting the caller's windows may be gone:
    // it must return at once, touching nothing.
    enum class ModalEnd { Hidden, Closed, Quitting };
    // Shows the window modally and returns once it has been hidden or closed, or the program quits.
    [[nodiscard]] ModalEnd ShowModal();
    void Hide();
    // Shows the window in front, restored if minimised; a modal window waiting for an answer stays
    // in front of it.
    void bringToFront();
    // Closes the window for good: Event_Close runs and the next reference makes a new one.
    void Close();

    // Screen position of the content area.
    int Left() const;
    void setLeft(int left);
    int Top() const;
    void setTop(int top);

    MenuBar& windowMenuBar() const { return *menuBar_; }
    const MenuHandlers& menuHandlers() const { return handlers_; }

    // The implicit instance of a window class, made (and opened) on first reference: by the maker
    // set for its class, else by its constructor without arguments. The application asks for its
    // windows here; a window is handed the others it works with.
    template <class W>
    static W& implicitInstance()
    {
        if (Window* existing = find(typeid(W)))
            return static_cast<W&>(*existing);
        W* window = nullptr;
        if (const WindowMaker& maker = makerOf(typeid(W)))
            window = static_cast<W*>(maker());
        else if constexpr (std::is_default_constructible_v<W>)
            window = new W;
        Q_ASSERT_X(window, typeid(W).name(), "no maker set for a window class that needs one");
        window->open(typeid(W));
        return *window;
    }
    // How every implicit instance of W is made from now on: the application gives its windows the
    // data they show.
    template <class W>
    static void setMaker(std::function<W*()> make)
    {
        setMaker(typeid(W), [make = std::move(make)]() -> Window* { return make(); });
    }
    // Forgets every maker, for a fresh start.
    static void forgetMakers();
    // The implicit instance if it exists, without making one.
    template <class W>
    static W* existingInstance()
    {
        return static_cast<W*>(find(typeid(W)));
    }

    // The host every window made from now on asks; nullptr for none.
    static void setHost(const WindowHost* host);
    // Closes every open window, oldest first, as quitting does.
    static void closeAll();
    // Destroys every window without raising its events (for a fresh start in tests).
    static void destroyAll();

    void setVisible(bool visible) override;

protected:
    explicit Window(const WindowProperties& properties);

    // Raised once when the window has been made, before it is first shown.
    virtual void Event_Open() {}
    // Raised when the window closes.
    virtual void Event_Close() {}

    // Whether the program is quitting: a handler that waited on a message must then return at once.
    static bool isQuitting();
    // Binds a handler to an item of the window's bar; why it could not be bound.
    [[nodiscard]] std::optional<QString> addMenuHandler(const QString& itemName, std::function<bool()> handler);

    // Makes a control on the content area; the control's arguments follow its table's columns.
    template <class Control, class... Args>
    Control* add(Args&&... args)
    {
        return new Control(content_, std::forward<Args>(args)...);
    }

    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    using WindowMaker = std::function<Window*()>;
    static Window* find(std::type_index type);
    static const WindowMaker& makerOf(std::type_index type);
    static void setMaker(std::type_index type, WindowMaker make);
    void open(std::type_index type);
    void pressDefaultButton();
    void pressCancelButton();
    void endModalLoops();

    QWidget* content_;
    MenuBar* menuBar_;
    bool closeBox_;
    bool visibleWhenCreated_;
    bool closeRequested_ = false;
    bool closed_ = false;
    MenuHandlers handlers_;
    QList<QEventLoop*> modalLoops_;
};

// Runs then from the event loop once the window has drawn its first frame, unless context is gone
// by then: for work that must not hold the first frame back.
void afterFirstFrame(QWidget& window, QObject* context, std::function<void()> then);
