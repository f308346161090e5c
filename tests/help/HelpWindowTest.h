// The Help window and its built-in text.
#pragma once

#include "app/App.h"
#include "tests/support/Fixture.h"

#include <QObject>

// Each test runs between init and cleanup on the shared fixture, and a test that needs the running
// program keeps it in app_.
class HelpWindowTest final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { fixture_.init(); }
    void cleanup();

    void builtInText();
    void windowAndTextArea();
    void showsTheTextWithItsLineBreaks();
    void showHelpPlacesTheWindowAndKeepsEdits();
    void closingForgetsEdits();

private:
    Fixture fixture_;
    std::unique_ptr<App> app_;
};
