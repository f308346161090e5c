// The Self Test window: the version and the button that checks for updates.
#include "update/selfTest.h"

using namespace Qt::StringLiterals;

selfTest::selfTest(const ProgramVersion& version, std::function<void()> checkForUpdates)
    : Window({.title = u"Self Test"_s, .width = 231, .height = 92}), checkForUpdates_(std::move(checkForUpdates))
{
    StaticText1 = add<Label>(u"StaticText1"_s, Place{45, 19, 67, 20}, u"Version:"_s, Style{.size = 12, .bold = true});
    StaticText2 = add<Label>(u"StaticText2"_s, Place{92, 18, 93, 20}, u"2.3.0 Intel"_s,
                             Style{.font = {}, .size = 13, .bold = true, .align = Qt::AlignRight});
    StaticText2->setText(version.longVersion);
    PushButton1 = add<PushButton>(u"PushButton1"_s, Place{45, 51, 140, 21}, u"Check for Updates"_s,
                                  Style{.size = 12, .bold = true});
    PushButton1->setDefault(true);

    connect(PushButton1, &PushButton::action, this, &selfTest::PushButton1_Action);
}

// The update window closes this one as it opens, and this one stays closed afterwards.
void selfTest::PushButton1_Action()
{
    checkForUpdates_();
}
