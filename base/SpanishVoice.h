// The Spanish spoken aloud when the player asks, and the Sound menu item that asks for it.
#pragma once

#include "framework/SharedInstance.h"
#include "framework/Speech.h"

class SpanishVoice final : public SharedInstance<SpanishVoice>
{
public:
    SpanishVoice();

    // Looks for a Spanish voice, Spain's first; the menu item says so when there is none.
    void start();
    // Speaks the Spanish text, whether the sound effects are on or off.
    void speak(const QString& spanish);

private:
    void showLookup();

    Speech speech_;
};
