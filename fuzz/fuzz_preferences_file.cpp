// Fuzzes the preferences file's reader: sound is on when the first line says "True".
#include "base/SoundSetting.h"
#include "framework/Files.h"
#include "fuzz/FuzzSupport.h"

#include <QFile>

using namespace Qt::StringLiterals;

namespace {

QString preferencesFilePath()
{
    return SpecialFolder::Preferences().Child(u"lexorino.plist"_s).path();
}

// Worked out on the bytes: after any byte-order marks, "true" in any letter case, then a line
// end or nothing.
bool firstLineSaysTrue(const QByteArray& bytes)
{
    const QByteArray text = withoutByteOrderMarks(bytes);
    if (text.size() < 4 || qstrnicmp(text.constData(), "true", 4) != 0)
        return false;
    return text.size() == 4 || text[4] == '\n' || text[4] == '\r';
}

// The setting as the file gives it.
bool readSoundSetting()
{
    SoundSetting setting;
    setting.load();
    return setting.SoundFlag();
}

// With no file, sound is on and the file is made holding "True".
void checkMissingFile(const QString& path)
{
    QFile::remove(path);
    FUZZ_REQUIRE(readSoundSetting());
    FUZZ_REQUIRE(readFileBytes(path) == "True\n");
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // Never the player's own preferences.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(scratchFolder()));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = inputBytes(data, size);
    const QString path = preferencesFilePath();
    if (bytes.isEmpty())
        checkMissingFile(path);
    writeFileBytes(path, bytes);
    SoundSetting setting;
    setting.load();
    const bool soundOn = setting.SoundFlag();
    FUZZ_REQUIRE(soundOn == firstLineSaysTrue(bytes));

    // Closing writes the one word back, which the next start reads the same way.
    setting.save();
    FUZZ_REQUIRE(readFileBytes(path) == (soundOn ? "True\n" : "False\n"));
    FUZZ_REQUIRE(readSoundSetting() == soundOn);
    return 0;
}
