// The Spanish spoken aloud when the player asks, and the Sound menu item that asks for it.
#include "base/SpanishVoice.h"

#include "framework/Application.h"
#include "framework/Menus.h"

using namespace Qt::StringLiterals;

namespace {

MenuItem& speakSpanishItem()
{
    return *Application::instance().defaultMenuBar().Child(u"SoundSpeakSpanish"_s);
}

} // namespace

SpanishVoice::SpanishVoice() : speech_(QLocale::Spanish, {QLocale::Spain})
{
    QObject::connect(&speech_, &Speech::lookupEnded, &speech_, [this] { showLookup(); });
}

void SpanishVoice::start()
{
    speech_.start();
}

void SpanishVoice::speak(const QString& spanish)
{
    if (!spanish.trimmed().isEmpty())
        speech_.say(spanish);
}

// While the system looks, the item stays enabled: a request waits for the voice.
void SpanishVoice::showLookup()
{
    MenuItem& item = speakSpanishItem();
    const bool found = speech_.locale().has_value();
    item.setEnabled(found);
    item.setText(found ? u"Speak Spanish"_s : u"Speak Spanish (no Spanish voice)"_s);
}
