// The About box: the program's name, version and credits.
#pragma once

#include "framework/Window.h"

class AboutBox final : public Window
{
    Q_OBJECT

public:
    AboutBox();
    static AboutBox& instance() { return implicitInstance<AboutBox>(); }
};
