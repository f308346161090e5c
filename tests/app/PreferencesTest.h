// The preferences file: reading the sound setting at start-up and writing it when the main
// window closes.
#pragma once

#include "app/App.h"
#include "tests/support/Fixture.h"

#include <QObject>

class PreferencesTest final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { fixture_.init(); }
    void cleanup();

    void missingFileMeansSoundOn();
    void firstLineDecides_data();
    void firstLineDecides();
    void closingWritesTheStateAtClose_data();
    void closingWritesTheStateAtClose();
    void unwritableFolderStillStartsAndQuits();

private:
    Fixture fixture_;
    std::unique_ptr<App> app_;
};
