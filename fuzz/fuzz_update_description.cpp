// Fuzzes what the update check does with a reply: the three values cut out of it, the version
// comparison and the offer's wording.
#include "framework/core/Text.h"
#include "fuzz/FuzzSupport.h"
#include "update/UpdateText.h"

using namespace Qt::StringLiterals;

namespace {

// The text between the first start tag and the next end tag after it; empty without either.
void checkValue(const QString& source, const QString& name)
{
    const QString value = returnValue(source, name);
    const qsizetype start = source.indexOf(startTag(name));
    if (start < 0) {
        FUZZ_REQUIRE(value.isEmpty());
        return;
    }
    const QString rest = source.sliced(start + startTag(name).size());
    const qsizetype end = rest.indexOf(endTag(name));
    FUZZ_REQUIRE(value == (end < 0 ? QString() : rest.first(end)));
}

// A running version's numbers, as the update window compares them.
struct RunningVersion
{
    qint32 major;
    qint32 minor;
    qint32 bug;
    QString shortVersion;
};

void checkVersionComparison(const QString& version, const RunningVersion& running)
{
    const bool current = isCurrentVersion(version, running.major, running.minor, running.bug);
    // Only equality counts, so no text names two versions.
    FUZZ_REQUIRE(!current || !isCurrentVersion(version, running.major, running.minor, running.bug + 1));
    // Fields after the third are ignored.
    if (version.count(u'.') >= 2)
        FUZZ_REQUIRE(isCurrentVersion(version + u".9"_s, running.major, running.minor, running.bug) == current);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The content as the HTTP socket hands it over.
    const QString content = QString::fromUtf8(inputBytes(data, size));
    for (const QString& name : {u"CurrentVersion"_s, u"Description"_s, u"Free"_s})
        checkValue(content, name);

    const RunningVersion running{2, 3, 0, u"2.3.0"_s};
    const QString version = returnValue(content, u"CurrentVersion"_s);
    checkVersionComparison(version, running);
    checkVersionComparison(content, running);

    const bool freeUpgrade = textEquals(returnValue(content, u"Free"_s), u"Yes"_s);
    FUZZ_REQUIRE(newVersionMessage(version, running.shortVersion, freeUpgrade).contains(version));
    return 0;
}
