// The program's start-up, in its fixed order.
#include "app/Startup.h"

#include "app/Module1.h"

#include <QApplication>

using namespace Qt::StringLiterals;

std::unique_ptr<App> startLexorino()
{
    QApplication::setApplicationName(u"Lexorino"_s);
    Module1::initialize();
    auto app = std::make_unique<App>();
    app->launch();
    return app;
}
