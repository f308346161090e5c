// Runs several test classes in one executable with an application object, on the offscreen
// platform unless told otherwise.
#pragma once

#include "tests/support/TestClasses.h"

#include <QApplication>

template <class... Tests>
int runTests(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    return detail::runTestClasses<Tests...>(argc, argv);
}
