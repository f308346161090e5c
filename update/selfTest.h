// The Self Test window: the version and the button that checks for updates.
#pragma once

#include "framework/widgets/Application.h"
#include "framework/widgets/Controls.h"
#include "framework/widgets/Window.h"

class selfTest final : public Window
{
    Q_OBJECT

public:
    // version is the program's own, which the window shows or compares.
    explicit selfTest(const Application::Version& version);
    static selfTest& instance() { return implicitInstance<selfTest>(); }

    Label* StaticText1;
    Label* StaticText2;
    PushButton* PushButton1;

private:
    void PushButton1_Action();
};
