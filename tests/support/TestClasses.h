// Runs several test classes in one executable. Besides Qt Test's options it takes "Class" or
// "Class::function" to run only those.
#pragma once

#include <QByteArrayList>
#include <QCoreApplication>
#include <QTest>

#include <optional>
#include <vector>

namespace detail {

// The arguments for one class, or nothing when the command line leaves that class out.
inline std::optional<QByteArrayList> argumentsFor(const QByteArray& className, const QByteArrayList& arguments,
                                                  const QByteArrayList& classNames)
{
    QByteArrayList own;
    bool named = false;
    bool anyNamed = false;
    for (const QByteArray& argument : arguments) {
        const qsizetype separator = argument.indexOf("::");
        const QByteArray target = separator < 0 ? argument : argument.left(separator);
        if (!classNames.contains(target)) {
            own.append(argument);
            continue;
        }
        anyNamed = true;
        if (target != className)
            continue;
        named = true;
        if (separator >= 0)
            own.append(argument.mid(separator + 2));
    }
    if (anyNamed && !named)
        return std::nullopt;
    return own;
}

template <class Test>
int runTestClass(const QByteArray& program, const QByteArrayList& arguments, const QByteArrayList& classNames)
{
    Test test;
    const auto own = argumentsFor(Test::staticMetaObject.className(), arguments, classNames);
    if (!own)
        return 0;
    QByteArrayList all{program};
    all.append(*own);
    std::vector<char*> argv;
    for (QByteArray& argument : all)
        argv.push_back(argument.data());
    return QTest::qExec(&test, int(argv.size()), argv.data());
}

template <class... Tests>
int runTestClasses(int argc, char* argv[])
{
    const QByteArrayList classNames{Tests::staticMetaObject.className()...};
    QByteArrayList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(argv[i]);
    int failures = 0;
    ((failures += runTestClass<Tests>(argv[0], arguments, classNames)), ...);
    return failures;
}

} // namespace detail

// For code that needs no application object, as the game's rules are used.
template <class... Tests>
int runAppLessTests(int argc, char* argv[])
{
    return detail::runTestClasses<Tests...>(argc, argv);
}

// For code that needs no window but an event loop, or the program's name and folder.
template <class... Tests>
int runWindowlessTests(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    return detail::runTestClasses<Tests...>(argc, argv);
}
