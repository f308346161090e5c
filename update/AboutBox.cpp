// The About box: the program's name, version and credits, with links to the author and the web site.
#include "update/AboutBox.h"

#include "base/OutsideAddresses.h"
#include "framework/widgets/Desktop.h"

using namespace Qt::StringLiterals;

namespace {

const QString credits = u"Developed by\nLexorino team\n\nSr. Beta Tester\nour first players"_s;

} // namespace

AboutBox::AboutBox(const ProgramVersion& version) : Window({.title = u"About..."_s, .width = 264, .height = 258})
{
    const Style systemBold{.font = {}, .size = 13, .bold = true};
    PushButton1 = add<PushButton>(u"PushButton1"_s, Place{72, 180, 120, 21}, u"Email Author"_s, systemBold);
    PushButton2 = add<PushButton>(u"PushButton2"_s, Place{72, 217, 120, 21}, u"Visit Web Site"_s, systemBold);
    // Five lines of the system font in a narrow label: a size that lets each line fit its width.
    StaticText2 = add<Label>(u"StaticText2"_s, Place{80, 86, 104, 87}, credits,
                             Style{.font = {}, .size = 12, .align = Qt::AlignHCenter});
    StaticText1 = add<Label>(u"StaticText1"_s, Place{20, 20, 224, 45}, u"Lexorino"_s,
                             Style{.size = 30, .bold = true, .align = Qt::AlignHCenter});
    StaticText3 = add<Label>(u"StaticText3"_s, Place{72, 60, 56, 20}, u"Version:"_s, Style{.size = 12, .bold = true});
    StaticText4 = add<Label>(u"StaticText4"_s, Place{113, 60, 79, 20}, u"2.3.0 Intel"_s,
                             Style{.size = 12, .bold = true, .align = Qt::AlignRight});
    StaticText4->setText(version.longVersion);

    connect(PushButton1, &PushButton::action, this, &AboutBox::PushButton1_Action);
    connect(PushButton2, &PushButton::action, this, &AboutBox::PushButton2_Action);
}

void AboutBox::PushButton1_Action()
{
    ShowURL(u"mailto:"_s + OutsideAddresses::AuthorMail);
}

void AboutBox::PushButton2_Action()
{
    ShowURL(OutsideAddresses::HomePage);
}
