// The Maintenance window, which holds and edits the word list.
#pragma once

#include "framework/Window.h"

class Maintenance final : public Window
{
    Q_OBJECT

public:
    Maintenance();
    static Maintenance& instance() { return implicitInstance<Maintenance>(); }
};
