// Windows: implicit instances, showing and closing, the default button, modal showing, timers.
#pragma once

#include "tests/framework/ProbeWindow.h"
#include "tests/support/Fixture.h"

#include <QObject>

// Each test gets its own fixture setup and application object, made in init and taken down in
// cleanup, so windows and counters from one test do not carry over into the next.
class WindowTest final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void implicitInstanceIsMadeAnewAfterClose();
    void windowWithoutCloseBoxOnlyHidesOnSystemClose();
    void windowWithCloseBoxClosesOnSystemClose();
    void contentAreaHasFixedSizeAndPosition();
    void returnPressesTheDefaultButton_data();
    void returnPressesTheDefaultButton();
    void pushRunsTheActionOnlyWhenEnabled();
    void showModalSaysHowItEnded_data();
    void showModalSaysHowItEnded();
    void timerFiresOnceWhenStarted();
    void quitClosesEveryWindowOnce();

private:
    Fixture fixture_;
    // Declared after the fixture, so it is also destroyed first if cleanup has not reset it.
    std::unique_ptr<ProbeApplication> app_;
};
