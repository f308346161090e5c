// The About box: the program's name, version and credits, with links to the author and the web site.
#pragma once

#include "framework/core/ProgramVersion.h"
#include "framework/widgets/Controls.h"
#include "framework/widgets/Window.h"

class AboutBox final : public Window
{
    Q_OBJECT

public:
    // version is the program's own, which the window shows or compares.
    explicit AboutBox(const ProgramVersion& version);
    static AboutBox& instance() { return implicitInstance<AboutBox>(); }

    PushButton* PushButton1;
    PushButton* PushButton2;
    Label* StaticText2;
    Label* StaticText1;
    Label* StaticText3;
    Label* StaticText4;

private:
    void PushButton1_Action();
    void PushButton2_Action();
};
