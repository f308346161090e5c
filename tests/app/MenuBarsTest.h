// The two menu bars, item by item, and which windows show them.
#pragma once

#include "app/App.h"
#include "tests/support/Fixture.h"

#include <QObject>

class MenuBarsTest final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { fixture_.init(); }
    void cleanup();

    void applicationBar();
    void helpWindowBar();
    void otherWindowsShowTheApplicationBar_data();
    void otherWindowsShowTheApplicationBar();
    void everyBindingNamesAnExistingItem();

private:
    Fixture fixture_;
    std::unique_ptr<App> app_;
};
