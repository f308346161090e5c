// The three sound effects, each loaded on its first use and kept, played while sound is on.
#include "base/SoundEffects.h"

#include "base/SoundSetting.h"
#include "framework/media/Sound.h"

Sound* SoundEffects::loadOnce(Slot& slot, const char* fileName)
{
    if (!slot.tried) {
        slot.tried = true;
        slot.permaSound = OpenAsSound(SpecialFolder::Resources().Child(QString::fromLatin1(fileName)));
    }
    return slot.permaSound;
}

Sound* SoundEffects::Laser()
{
    return loadOnce(laser_, "Laser.wav");
}

Sound* SoundEffects::OK3()
{
    return loadOnce(ok3_, "OK3.wav");
}

Sound* SoundEffects::Applause()
{
    return loadOnce(applause_, "Applause.wav");
}

void SoundEffects::play(Sound* sound) const
{
    if (setting_.SoundFlag() && sound)
        sound->Play();
}
