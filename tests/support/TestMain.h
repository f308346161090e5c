// Runs several test classes in one executable, on the offscreen platform unless told otherwise.
#pragma once

#include <QApplication>
#include <QTest>

template <class Test>
int runTestClass(int argc, char* argv[])
{
    Test test;
    return QTest::qExec(&test, argc, argv);
}

template <class... Tests>
int runTests(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    int failures = 0;
    ((failures += runTestClass<Tests>(argc, argv)), ...);
    return failures;
}
