// The Self Test window: the version and the button that checks for updates.
#include "update/selfTest.h"

using namespace Qt::StringLiterals;

selfTest::selfTest() : Window({.title = u"Self Test"_s, .width = 231, .height = 92}) {}
