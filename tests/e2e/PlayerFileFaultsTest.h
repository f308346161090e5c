// Faults put in the way of the program's three files: none may lose a byte, each is told.
#pragma once

#include <QObject>

class PlayerFileFaultsTest final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void faultLosesNothing_data();
    void faultLosesNothing();
    void fullDiskLosesNothing();
};
