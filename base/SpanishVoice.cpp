// The Spanish spoken aloud when the player asks, and the Sound menu item that asks for it.
#include "base/SpanishVoice.h"

#include "framework/Menus.h"

using namespace Qt::StringLiterals;

SpanishVoice::SpanishVoice(MenuItem& speakItem) : speakItem_(speakItem), speech_(QLocale::Spanish, {QLocale::Spain})
{
    QObject::connect(&speech_, &Speech::lookupEnded, &speech_, [this] { showLookup(); });
}

void SpanishVoice::start()
{
    speech_.start();
}

void SpanishVoice::turnOff()
{
    speakItem_.setEnabled(false);
    speakItem_.setText(u"Speak Spanish (speech turned off)"_s);
}

void SpanishVoice::speak(const QString& spanish)
{
    if (!spanish.trimmed().isEmpty())
        speech_.say(spanish);
}

// While the system looks, the item stays enabled: a request waits for the voice.
void SpanishVoice::showLookup()
{
    const bool found = speech_.locale().has_value();
    speakItem_.setEnabled(found);
    speakItem_.setText(found ? u"Speak Spanish"_s : u"Speak Spanish (no Spanish voice)"_s);
}
