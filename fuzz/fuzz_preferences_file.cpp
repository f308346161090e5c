// Fuzzes the preferences file's reader on the file's text in memory: sound is on when the first
// line says "True".
#include "base/SoundSetting.h"
#include "framework/core/Files.h"
#include "fuzz/FuzzSupport.h"

namespace {

// Worked out on the bytes: after any byte-order marks, "true" in any letter case, then a line
// end or nothing.
bool firstLineSaysTrue(const QByteArray& bytes)
{
    const QByteArray text = withoutByteOrderMarks(bytes);
    if (text.size() < 4 || qstrnicmp(text.constData(), "true", 4) != 0)
        return false;
    return text.size() == 4 || text[4] == '\n' || text[4] == '\r';
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = inputBytes(data, size);
    TextInputStream stream(bytes, PreferencesEncoding);
    FUZZ_REQUIRE(saysSoundOn(stream) == firstLineSaysTrue(bytes));
    return 0;
}
