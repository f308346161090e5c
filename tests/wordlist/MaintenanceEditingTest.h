// The Maintenance window's layout and its commands on the rows: add, delete, edit in place,
// clear and the default list.
#pragma once

#include "tests/wordlist/MaintenanceWindowTest.h"

class MaintenanceEditingTest final : public MaintenanceWindowTest
{
    Q_OBJECT

private Q_SLOTS:
    void layoutFollowsItsTable_data();
    void layoutFollowsItsTable();
    void windowOnlyHidesAndKeepsItsState();
    void addRow_data();
    void addRow();
    void returnAddsAfterTypingAndDeletesAfterAClick();
    void deleteSelectedRow();
    void editInPlaceEndsAsItsKeySays_data();
    void editInPlaceEndsAsItsKeySays();
    void clearTableAsksFirst_data();
    void clearTableAsksFirst();
    void useDefaultListRestoresTheBuiltInRows();
};
