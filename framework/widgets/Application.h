// The application object: the default menu bar, the version record, menu handlers and Quit.
#pragma once

#include "framework/core/ProgramVersion.h"
#include "framework/widgets/Menus.h"
#include "framework/widgets/Window.h"

#include <QObject>
#include <QString>

#include <memory>
#include <optional>

class Application : public QObject, public WindowHost
{
    Q_OBJECT

public:
    ~Application() override;

    // The one registered application object.
    static Application& instance();
    static bool exists();

    MenuBar& defaultMenuBar() const override { return *menuBar_; }
    const ProgramVersion& version() const { return version_; }
    qint32 MajorVersion() const { return version_.major; }
    qint32 MinorVersion() const { return version_.minor; }
    qint32 BugVersion() const { return version_.bug; }
    QString ShortVersion() const { return version_.shortVersion; }
    QString LongVersion() const { return version_.longVersion; }

    // Serves the items of a bar other than the default one, which is served from the start: the
    // active window's handler runs, then the application's, then the framework's own.
    void serve(const MenuBar& bar);
    // Binds a handler to an item of the default bar; why it could not be bound.
    [[nodiscard]] std::optional<QString> addMenuHandler(const QString& itemName, std::function<bool()> handler);
    const MenuHandlers& menuHandlers() const { return handlers_; }

    // Closes every window, the default one first, then ends the event loop. Runs once.
    void Quit();
    bool isQuitting() const override { return quitting_; }
    // True when the system ended the program (a signal, the end of the session): nobody may be
    // there to answer a message, so messages must not wait for an answer.
    bool isUnattended() const { return unattended_; }

Q_SIGNALS:
    // Raised once when the quit begins, before any window closes.
    void quitStarted();

protected:
    // Takes ownership of the menu bar, installs it as the default bar and registers itself.
    Application(MenuBar* defaultBar, ProgramVersion version);

    // Raised once when the application has started.
    virtual void Event_Open() {}

    // Creates the default window, then raises Event_Open.
    template <class DefaultWindow>
    void start()
    {
        DefaultWindow::instance();
        Event_Open();
    }

private:
    void dispatch(const MenuItem& item);
    void quitForSystem();

    MenuBar* menuBar_;
    ProgramVersion version_;
    MenuHandlers handlers_;
    bool quitting_ = false;
    bool unattended_ = false;
};
