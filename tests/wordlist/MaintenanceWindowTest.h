// What the tests of the Maintenance window share: the program started with an empty word-list
// file, and the window as the player finds it.
#pragma once

#include "app/App.h"
#include "tests/support/Fixture.h"

#include <QObject>

class Maintenance;

// Each test class of the window derives from this one; Qt Test runs its init() and cleanup()
// around every test function of the class.
class MaintenanceWindowTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

protected:
    // The Maintenance window with the given rows, as the player finds it.
    Maintenance& withRows(const QList<QStringList>& rows);
    QString documentPath(const QString& name) const;

    Fixture fixture_;
    std::unique_ptr<App> app_;
};
