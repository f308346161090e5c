// The Maintenance window made with a word list of the test's own, without the program around it.
#pragma once

#include "tests/support/Fixture.h"

#include <QObject>

class MaintenanceAloneTest final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { fixture_.init(); }
    void cleanup();

    void showsAndEditsTheListItIsGiven();

private:
    Fixture fixture_;
};
