// The About box and the Self Test window: their tables, the version they show and their buttons.
#pragma once

#include "app/App.h"
#include "tests/support/Fixture.h"

#include <QObject>

#include <memory>

class VersionWindowsTest final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void menuCommandsShowTheWindows_data();
    void menuCommandsShowTheWindows();
    void controlsMatchTheirTables_data();
    void controlsMatchTheirTables();
    void aboutLinksLeaveTheBoxOpen_data();
    void aboutLinksLeaveTheBoxOpen();
    void aboutBoxHasNoDefaultOrCancelButton();
    void offlineCheckLeavesNoWindow();

private:
    Fixture fixture_;
    std::unique_ptr<App> app_;
};
