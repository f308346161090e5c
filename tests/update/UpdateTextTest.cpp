// Reading the update description and wording the offer.
#include "tests/update/UpdateTextTest.h"

#include "update/UpdateText.h"

#include <QTest>

using namespace Qt::StringLiterals;

// Callers pass the bare element name; the brackets and the slash are added for them.
void UpdateTextTest::tagsAreWrittenWithAngleBrackets()
{
    QCOMPARE(startTag(u"CurrentVersion"_s), u"<CurrentVersion>"_s);
    QCOMPARE(endTag(u"CurrentVersion"_s), u"</CurrentVersion>"_s);
}

void UpdateTextTest::returnValue_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("value");
    QTest::newRow("alone") << u"<Free>Yes</Free>"_s << u"Yes"_s;
    QTest::newRow("among other text") << u"<?xml version=\"1.0\"?><Update><Free>No</Free></Update>"_s << u"No"_s;
    // The search stops at the first complete element, so the later "No" is not seen.
    QTest::newRow("first occurrence counts") << u"<Free>Yes</Free><Free>No</Free>"_s << u"Yes"_s;
    // Nothing is trimmed or decoded: the spaces, the line ends and "&amp;" come back exactly as in
    // the source.
    QTest::newRow("taken as it stands") << u"<Free> Yes &amp;\r\n more\n</Free>"_s << u" Yes &amp;\r\n more\n"_s;
    QTest::newRow("empty element") << u"<Free></Free>"_s << u""_s;
    // A missing tag gives the same result as an empty element, so callers cannot tell the two
    // apart.
    QTest::newRow("no start tag") << u"Yes</Free>"_s << u""_s;
    QTest::newRow("no end tag") << u"<Free>Yes"_s << u""_s;
    // Both tags are present, but the end tag counts only when it follows the start tag.
    QTest::newRow("end tag only before the start tag") << u"</Free><Free>Yes"_s << u""_s;
    QTest::newRow("letter case counts") << u"<free>Yes</free>"_s << u""_s;
    // The whole tag has to match, closing bracket included: "<FreeUpgrade>" begins with "<Free"
    // but is not "<Free>".
    QTest::newRow("another element's tags") << u"<FreeUpgrade>Yes</FreeUpgrade>"_s << u""_s;
}

void UpdateTextTest::returnValue()
{
    QFETCH(QString, source);
    QFETCH(QString, value);
    // The leading :: is needed, because inside this class the plain name means the test method,
    // which takes no arguments.
    QCOMPARE(::returnValue(source, u"Free"_s), value);
}

void UpdateTextTest::versionComparison_data()
{
    QTest::addColumn<QString>("published");
    QTest::addColumn<bool>("current");
    QTest::newRow("2.3.0") << u"2.3.0"_s << true;
    // The missing third field counts as 0, which is why this equals 2.3.0.
    QTest::newRow("2.3, bug-fix field missing") << u"2.3"_s << true;
    QTest::newRow("2.3.0.9, fourth field ignored") << u"2.3.0.9"_s << true;
    QTest::newRow("2.03.00, fields read as numbers") << u"2.03.00"_s << true;
    QTest::newRow("2.3.1") << u"2.3.1"_s << false;
    QTest::newRow("3.0.0") << u"3.0.0"_s << false;
    // The check is for equality and not for order: a lower published version is no more current
    // than a higher one.
    QTest::newRow("2.2.9, lower") << u"2.2.9"_s << false;
    QTest::newRow("2") << u"2"_s << false;
    QTest::newRow("not a number") << u"v2.3.0"_s << false;
}

void UpdateTextTest::versionComparison()
{
    QFETCH(QString, published);
    QFETCH(bool, current);
    // Every row is held against 2.3.0 as the running version, so "2.03.00" passes as 2, 3 and 0
    // while "2" has nothing to match the 3.
    QCOMPARE(isCurrentVersion(published, 2, 3, 0), current);
}

void UpdateTextTest::offerWording_data()
{
    QTest::addColumn<bool>("freeUpgrade");
    QTest::addColumn<QString>("message");
    QTest::newRow("free") << true
                          << u"Version 2.4.1 is now available. (You are using version 2.3.0.) This is a free upgrade. "
                             "Would you like to automatically download this update (using your web browser)?"_s;
    // The paid wording differs in two places, the kind of upgrade and what is downloaded: the
    // trial version in place of this update.
    QTest::newRow("paid") << false
                          << u"Version 2.4.1 is now available. (You are using version 2.3.0.) This is a paid upgrade. "
                             "Would you like to automatically download the trial version (using your web browser)?"_s;
}

void UpdateTextTest::offerWording()
{
    QFETCH(bool, freeUpgrade);
    QFETCH(QString, message);
    // The published version goes first and the one in use second; the two differ here so that
    // swapping them would show in the message.
    QCOMPARE(newVersionMessage(u"2.4.1"_s, u"2.3.0"_s, freeUpgrade), message);
}
