// The Help window: the help text, editable while the window lives, with its own menu bar.
#pragma once

#include "framework/Window.h"

class TextArea;

class Help final : public Window
{
    Q_OBJECT

public:
    Help();
    static Help& instance() { return implicitInstance<Help>(); }

    TextArea* TextArea1 = nullptr;

private:
    void AddMenuHandlers();
    bool _FilePrintHelp_Action();
};
