// The three sound effects, each loaded on its first use and kept, played while sound is on.
#pragma once

class Sound;
class SoundSetting;

class SoundEffects final
{
public:
    // The effects play while setting says sound is on.
    explicit SoundEffects(const SoundSetting& setting) : setting_(setting) {}

    // nullptr when the sound could not be loaded.
    Sound* Laser();
    Sound* OK3();
    Sound* Applause();

    // Plays the sound while sound is on; a sound that could not be loaded is silence.
    void play(Sound* sound) const;

private:
    // One effect: whether loading was tried, and what it gave.
    struct Slot
    {
        bool tried = false;
        Sound* permaSound = nullptr;
    };
    static Sound* loadOnce(Slot& slot, const char* fileName);

    Slot laser_;
    Slot ok3_;
    Slot applause_;
    const SoundSetting& setting_;
};
