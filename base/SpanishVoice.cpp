// The Spanish spoken aloud when the player asks, and the Sound menu item that asks for it.
#include "base/SpanishVoice.h"

#include "framework/core/Text.h"
#include "framework/widgets/Menus.h"

using namespace Qt::StringLiterals;

namespace {

// A text of megabytes would keep the voice talking for days: it says the first few hundred
// characters, up to the end of a word where there is one.
QString spokenPart(const QString& spanish)
{
    constexpr qsizetype SpokenLimit = 300;
    if (spanish.size() <= SpokenLimit)
        return spanish;
    const QString start = leadingText(spanish, SpokenLimit + 1);
    const qsizetype lastSpace = start.lastIndexOf(u' ');
    return lastSpace > 0 ? start.left(lastSpace) : leadingText(spanish, SpokenLimit);
}

} // namespace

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
    const QString spoken = spokenPart(spanish);
    if (!spoken.trimmed().isEmpty())
        speech_.say(spoken);
}

// While the system looks, the item stays enabled: a request waits for the voice.
void SpanishVoice::showLookup()
{
    const bool found = speech_.locale().has_value();
    speakItem_.setEnabled(found);
    speakItem_.setText(found ? u"Speak Spanish"_s : u"Speak Spanish (no Spanish voice)"_s);
}
