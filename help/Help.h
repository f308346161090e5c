// The Help window, with its own menu bar.
#pragma once

#include "framework/Window.h"

class Help final : public Window
{
    Q_OBJECT

public:
    Help();
    static Help& instance() { return implicitInstance<Help>(); }
};
