// What a screen reader and a keyboard-only player meet: names, labels and the Tab order.
#pragma once

#include "app/App.h"
#include "tests/support/Fixture.h"

#include <QObject>

class Window;

class AccessibilityTest final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void everyControlHasAName_data();
    void everyControlHasAName();
    void fieldsAreNamedByTheirLabels_data();
    void fieldsAreNamedByTheirLabels();
    void tabOrderFollowsTheTable_data();
    void tabOrderFollowsTheTable();
    void everyMenuOpensFromTheKeyboard();
    void wordListIsEditedWithTheKeyboard();

private:
    // Opens a window in the state a row names ("main window, question", "Maintenance", ...).
    Window& open(const QString& state);

    Fixture fixture_;
    std::unique_ptr<App> app_;
};
