// Menus: shared items and check marks, and the order in which handlers serve an item.
#pragma once

#include "tests/framework/ProbeWindow.h"
#include "tests/support/Fixture.h"

#include <QObject>

class MenuTest final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void everyWindowShowsTheSharedItems();
    void checkMarkIsSharedByEveryBar();
    void dispatchOrder_data();
    void dispatchOrder();
    void quitItemQuits();
    void bindingToAMissingItemIsReported();
    void editItemsActOnTheFocusedField_data();
    void editItemsActOnTheFocusedField();
    void editItemsActOnTheFocusedArea_data();
    void editItemsActOnTheFocusedArea();

private:
    Fixture fixture_;
    std::unique_ptr<ProbeApplication> app_;
};
