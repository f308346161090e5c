// Which installed family a font name shows as on this machine.
#pragma once

#include <QFontDatabase>
#include <QString>

// The family itself where this machine has it, else the program's stand-in for it.
inline QString shownFamily(const QString& family, const QString& standIn)
{
    return QFontDatabase::families().contains(family) ? family : standIn;
}
