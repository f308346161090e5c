// Reading the update description and wording the offer of a new version.
#include "update/UpdateText.h"

#include "framework/core/Text.h"

using namespace Qt::StringLiterals;

// Finds values in the update description by plain text search, not by parsing markup, and words
// the offer. returnValue builds both tags with the two helpers, so a start tag with attributes is
// not found.
QString startTag(const QString& name)
{
    return u"<"_s + name + u">"_s;
}

QString endTag(const QString& name)
{
    return u"</"_s + name + u">"_s;
}

QString returnValue(const QString& source, const QString& name)
{
    const int p = InStr(0, source, startTag(name));
    if (p == 0)
        return {};
    const int s = p + Len(startTag(name));
    // Positions count from 1, and 0 means not found. For name v in "<v>2.3</v>", p is 1, s is 4
    // and q is 7, so three characters are taken: 2.3.
    const int q = InStr(s, source, endTag(name));
    if (q == 0)
        return {};
    return Mid(source, s, q - s);
}

bool isCurrentVersion(const QString& published, qint32 major, qint32 minor, qint32 bug)
{
    return Val(NthField(published, u"."_s, 1)) == major && Val(NthField(published, u"."_s, 2)) == minor &&
           Val(NthField(published, u"."_s, 3)) == bug;
}

QString newVersionMessage(const QString& newVersion, const QString& runningVersion, bool freeUpgrade)
{
    const QString offer = freeUpgrade ? u"This is a free upgrade. "_s + u"Would you like to automatically download "_s +
                                            u"this update (using your web browser)?"_s
                                      : u"This is a paid upgrade. "_s + u"Would you like to automatically download "_s +
                                            u"the trial version (using your web browser)?"_s;
    return u"Version "_s + newVersion + u" is now available. "_s + u"(You are using version "_s + runningVersion +
           u".) "_s + offer;
}
