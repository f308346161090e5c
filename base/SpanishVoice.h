// The Spanish spoken aloud when the player asks, and the Sound menu item that asks for it.
#pragma once

#include "framework/media/Speech.h"

class MenuItem;

class SpanishVoice final
{
public:
    // speakItem is the menu item that asks for the Spanish to be spoken; it shows what the voice can do.
    explicit SpanishVoice(MenuItem& speakItem);

    // Looks for a Spanish voice, Spain's first; the menu item says so when there is none.
    void start();
    // For a start that leaves the speech service alone.
    void turnOff();
    // Speaks the Spanish text, whether the sound effects are on or off.
    void speak(const QString& spanish);

private:
    void showLookup();

    MenuItem& speakItem_;
    Speech speech_;
};
