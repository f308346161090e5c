// The Help window's menu bar: File and Edit only.
#pragma once

#include "framework/widgets/Menus.h"

class MenuBar2 final : public MenuBar
{
    Q_OBJECT

public:
    explicit MenuBar2(QObject* parent);
};
