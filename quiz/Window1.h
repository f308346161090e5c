// The main window: the test is played here; closing it saves and quits.
#pragma once

#include "framework/Window.h"

class Window1 final : public Window
{
    Q_OBJECT

public:
    Window1();
    static Window1& instance() { return implicitInstance<Window1>(); }

protected:
    void Event_Open() override;
    void Event_Close() override;

private:
    void Initialize();
    void getPlist();
    void savePlist();
    bool _FilePrintHelp_Action();
};
