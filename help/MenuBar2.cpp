// The Help window's menu bar: File and Edit only.
#include "help/MenuBar2.h"

#include "framework/Application.h"
#include "framework/Menus.h"

#include <QPointer>

using namespace Qt::StringLiterals;

MenuBar2& MenuBar2::instance()
{
    static QPointer<MenuBar2> bar;
    if (!bar)
        bar = new MenuBar2(&Application::instance());
    return *bar;
}

MenuBar2::MenuBar2(QObject* parent) : MenuBar(parent)
{
    MenuItem& file = addMenu(u"FileMenu"_s, u"&File"_s);
    file.addItem(u"FilePrintHelp"_s, u"Print Help"_s, u"Ctrl+P"_s);
    file.addItem(u"FileQuit"_s, u"Quit"_s, u"Ctrl+Q"_s, MenuItem::Role::Quit);

    addEditItems(addMenu(u"EditMenu"_s, u"&Edit"_s), u"EditSeparator1"_s, u"EditSeparator2"_s);
}
