// The Help window: the help text, editable while the window lives, with its own menu bar.
#include "help/Help.h"

#include "framework/widgets/Controls.h"
#include "help/HelpText.h"
#include "help/MenuBar2.h"

#include <QFontInfo>

using namespace Qt::StringLiterals;

namespace {

// The system font at its default size, as the table asks for the text area.
Style systemFontStyle()
{
    return Style{.font = {}, .size = QFontInfo(QFont()).pixelSize()};
}

} // namespace

Help::Help(MenuBar2& bar, std::function<bool()> printHelp)
    : Window({.title = u"Help"_s, .width = 400, .height = 300, .menuBar = &bar}), printHelp_(std::move(printHelp))
{
    TextArea1 = add<TextArea>(u"TextArea1"_s, Place{20, 20, 360, 260}, helpText(), systemFontStyle());
    TextArea1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    TextArea1->setAccessibleName(u"Help text"_s);
    AddMenuHandlers();
}

void Help::AddMenuHandlers()
{
    expectBound(addMenuHandler(u"FilePrintHelp"_s, [this] { return _FilePrintHelp_Action(); }));
}

bool Help::_FilePrintHelp_Action()
{
    return printHelp_();
}
