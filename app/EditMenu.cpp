// The Edit menu's items, the same in both menu bars but for the separators' names.
#include "app/EditMenu.h"

using namespace Qt::StringLiterals;

void addEditItems(MenuItem& edit, const QString& firstSeparator, const QString& secondSeparator)
{
    edit.addItem(u"EditUndo"_s, u"&Undo"_s, u"Ctrl+Z"_s);
    edit.addSeparator(firstSeparator);
    edit.addItem(u"EditCut"_s, u"Cu&t"_s, u"Ctrl+X"_s);
    edit.addItem(u"EditCopy"_s, u"&Copy"_s, u"Ctrl+C"_s);
    edit.addItem(u"EditPaste"_s, u"&Paste"_s, u"Ctrl+V"_s);
    edit.addItem(u"EditClear"_s, u"Clear"_s);
    edit.addSeparator(secondSeparator);
    edit.addItem(u"EditSelectAll"_s, u"Select &All"_s, u"Ctrl+A"_s);
}
