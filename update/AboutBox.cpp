// The About box: the program's name, version and credits.
#include "update/AboutBox.h"

using namespace Qt::StringLiterals;

AboutBox::AboutBox() : Window({.title = u"About..."_s, .width = 264, .height = 258}) {}
