// The Maintenance window, which holds and edits the word list.
#include "wordlist/Maintenance.h"

using namespace Qt::StringLiterals;

Maintenance::Maintenance()
    : Window({.title = u"Lexorino Maintenance"_s, .width = 586, .height = 445, .closeBox = false, .visible = false})
{}
