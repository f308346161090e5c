// The Help window's menu bar: File and Edit only.
#include "help/MenuBar2.h"

#include "framework/widgets/Menus.h"

using namespace Qt::StringLiterals;

MenuBar2::MenuBar2(QObject* parent) : MenuBar(parent)
{
    MenuItem& file = addMenu(u"FileMenu"_s, u"&File"_s);
    // Help::AddMenuHandlers binds its handler by the name FilePrintHelp, so the name has to change
    // in both places or the binding finds no item.
    file.addItem(u"FilePrintHelp"_s, u"Print Help"_s, u"Ctrl+P"_s);
    file.addItem(u"FileQuit"_s, u"Quit"_s, u"Ctrl+Q"_s, MenuItem::Role::Quit);

    addEditItems(addMenu(u"EditMenu"_s, u"&Edit"_s), u"EditSeparator1"_s, u"EditSeparator2"_s);
}
