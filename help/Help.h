// The Help window: the help text, editable while the window lives, with its own menu bar.
#pragma once

#include "framework/widgets/Window.h"

#include <functional>

class MenuBar2;
class TextArea;

class Help final : public Window
{
    Q_OBJECT

public:
    // The window shows bar, the Help window's own, and answers its "Print Help" with printHelp.
    Help(MenuBar2& bar, std::function<bool()> printHelp);
    static Help& instance() { return implicitInstance<Help>(); }

    TextArea* TextArea1 = nullptr;

private:
    void AddMenuHandlers();
    bool _FilePrintHelp_Action();

    std::function<bool()> printHelp_;
};
