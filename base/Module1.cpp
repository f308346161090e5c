// The shared quiz state, the three sound effects and the Sound menu items.
#include "base/Module1.h"

#include "framework/Application.h"
#include "framework/Sound.h"

using namespace Qt::StringLiterals;

namespace {

// One sound effect: whether loading was tried, and what it gave.
struct SoundSlot
{
    // Tells a failed load from one not yet attempted, since permaSound is null in both cases.
    bool tried = false;
    Sound* permaSound = nullptr;
};

SoundSlot laserSlot;
SoundSlot ok3Slot;
SoundSlot applauseSlot;

Sound* loadOnce(SoundSlot& slot, const QString& fileName)
{
    if (!slot.tried) {
        // Set before loading, so a file that fails to load is not tried again at each call; later
        // calls return the same nullptr.
        slot.tried = true;
        slot.permaSound = OpenAsSound(SpecialFolder::Resources().Child(fileName));
    }
    return slot.permaSound;
}

} // namespace

namespace Module1 {

void initialize()
{
    SoundFlag = false;
    Points = 0;
    Question = 0;
    CorrectAnswer.clear();
    AnswerGivenFlag = false;
    NewHighScoreFlag = false;
    WordArray = QList<QString>(InitialArraySize);
    DescriptionArray = QList<QString>(InitialArraySize);
    NumberArray = QList<qint32>(InitialArraySize, 0);
    Z = 0;
    Name.clear();
    // An empty slot has tried false again, so the next Laser() loads its file anew.
    laserSlot = {};
    ok3Slot = {};
    applauseSlot = {};
}

Sound* Laser()
{
    return loadOnce(laserSlot, u"Laser.wav"_s);
}

Sound* OK3()
{
    return loadOnce(ok3Slot, u"OK3.wav"_s);
}

Sound* Applause()
{
    return loadOnce(applauseSlot, u"Applause.wav"_s);
}

MenuItem* SoundOn()
{
    // Looked up by name at each call rather than kept, so the application object and its menu bar
    // must exist by then.
    return Application::instance().defaultMenuBar().Child(u"SoundOn"_s);
}

MenuItem* SoundOff()
{
    return Application::instance().defaultMenuBar().Child(u"SoundOff"_s);
}

} // namespace Module1
