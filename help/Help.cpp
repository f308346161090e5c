// The Help window, with its own menu bar.
#include "help/Help.h"

#include "app/MenuBar2.h"

using namespace Qt::StringLiterals;

Help::Help() : Window({.title = u"Help"_s, .width = 400, .height = 300, .menuBar = &MenuBar2::instance()}) {}
