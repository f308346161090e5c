// The Self Test window: the version and the button that checks for updates.
#pragma once

#include "framework/core/ProgramVersion.h"
#include "framework/widgets/Controls.h"
#include "framework/widgets/Window.h"

#include <functional>

class selfTest final : public Window
{
    Q_OBJECT

public:
    // version is the program's own, which the window shows or compares. checkForUpdates shows the
    // update window modally and returns once it has gone.
    selfTest(const ProgramVersion& version, std::function<void()> checkForUpdates);
    static selfTest& instance() { return implicitInstance<selfTest>(); }

    Label* StaticText1;
    Label* StaticText2;
    PushButton* PushButton1;

private:
    void PushButton1_Action();

    std::function<void()> checkForUpdates_;
};
