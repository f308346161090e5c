// Small windows and an application object for exercising the framework on its own.
#pragma once

#include "framework/core/Timer.h"
#include "framework/widgets/Application.h"
#include "framework/widgets/Controls.h"
#include "framework/widgets/Window.h"

class ProbeBar final : public MenuBar
{
    Q_OBJECT

public:
    ProbeBar();
};

class ProbeApplication final : public Application
{
    Q_OBJECT

public:
    ProbeApplication();
    int opened = 0;

protected:
    void Event_Open() override { ++opened; }
};

// A window with a close box, a few controls and a timer; counts its events.
class ProbeWindow final : public Window
{
    Q_OBJECT

public:
    ProbeWindow();
    static ProbeWindow& instance() { return implicitInstance<ProbeWindow>(); }
    using Window::addMenuHandler;

    TextField* Field;
    ComboBox* Choices;
    PushButton* First;
    PushButton* Second;
    Timer* Timer1;
    int opens = 0;
    int closes = 0;
    QStringList pressed;

protected:
    void Event_Open() override { ++opens; }
    void Event_Close() override { ++closes; }
};

// A window without a close box, hidden when created.
class HiddenWindow final : public Window
{
    Q_OBJECT

public:
    HiddenWindow();
    static HiddenWindow& instance() { return implicitInstance<HiddenWindow>(); }
    int closes = 0;

protected:
    void Event_Close() override { ++closes; }
};
