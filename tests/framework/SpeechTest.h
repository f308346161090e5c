// Speech: which voice is chosen, what is spoken and when, through the speech seam; and one look at
// the system's own speech service.
#pragma once

#include "tests/support/Fixture.h"

#include <QObject>

class SpeechTest final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { fixture_.init(); }
    void cleanup() { fixture_.cleanup(); }

    void localeIsChosenByTerritoryThenLanguage_data();
    void localeIsChosenByTerritoryThenLanguage();
    void textIsSpokenInTheChosenLocale();
    void requestWhileLookingWaitsForTheVoice_data();
    void requestWhileLookingWaitsForTheVoice();
    void systemServiceOffersASpanishVoice();

private:
    Fixture fixture_;
};
