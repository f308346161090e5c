// Speak Spanish: what the Sound menu's item speaks in each window, and when there is no voice.
#pragma once

#include "app/App.h"
#include "tests/support/Fixture.h"

#include <QObject>

class SpeakSpanishTest final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void voiceIsLookedForAfterTheFirstFrame();
    void speaksTheQuestionDuringATest_data();
    void speaksTheQuestionDuringATest();
    void speaksNothingOutsideATest();
    void maintenanceSpeaksTheSelectedRowOrTheNewPair_data();
    void maintenanceSpeaksTheSelectedRowOrTheNewPair();
    void longTextIsSpokenFromItsStart_data();
    void longTextIsSpokenFromItsStart();
    void shortcutSpeaksInTheActiveWindow();
    void noSpanishVoiceDisablesTheItem_data();
    void noSpanishVoiceDisablesTheItem();
    void speechTurnedOffLeavesTheServiceAlone();

private:
    Fixture fixture_;
    std::unique_ptr<App> app_;
};
