// The Help window's menu bar: File and Edit only.
#pragma once

#include "framework/Menus.h"

class MenuBar2 final : public MenuBar
{
    Q_OBJECT

public:
    // Made on first use; lives as long as the application object.
    static MenuBar2& instance();

private:
    explicit MenuBar2(QObject* parent);
};
