// The application's menu bar, also the main window's.
#pragma once

#include "framework/widgets/Menus.h"

class MenuBar1 final : public MenuBar
{
    Q_OBJECT

public:
    explicit MenuBar1(QObject* parent = nullptr);
};
