// Whether the sound effects are on: the one value, its file, and the news of each change.
#include "base/SoundSetting.h"

#include "framework/core/Text.h"

using namespace Qt::StringLiterals;

namespace {

PlayerFile::Writer word(bool on)
{
    return [on](TextOutputStream& stream) { stream.WriteLine(on ? u"True"_s : u"False"_s); };
}

} // namespace

bool saysSoundOn(TextInputStream& stream)
{
    return textEquals(stream.ReadLine(), u"True"_s);
}

void SoundSetting::load()
{
    const TextFileRead read = file_.read(PreferencesEncoding, word(true));
    set(!read.stream || saysSoundOn(*read.stream));
}

void SoundSetting::set(bool on)
{
    on_ = on;
    Q_EMIT changed(on);
}

void SoundSetting::save()
{
    if (const std::optional<QString> failure = file_.save(word(on_)))
        Q_EMIT saveFailed(file_.item().path(), *failure);
}
