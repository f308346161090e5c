// The program's start-up, in its fixed order.
#include "app/Startup.h"

#include "framework/network/OneCopy.h"
#include "framework/widgets/Dialogs.h"
#include "quiz/Window1.h"

#include <QApplication>
#include <QDir>

using namespace Qt::StringLiterals;

// Settles whether this start may run, and brings the program up. main calls settleOneCopy first
// and goes on to startLexorino only on nullopt, so a start that gives way to a running copy makes
// no App.
std::unique_ptr<App> startLexorino(const StartOptions& options)
{
    QApplication::setApplicationName(u"Lexorino"_s);
    // The constructor registers the window makers, which launch needs to open Window1.
    auto app = std::make_unique<App>();
    app->launch(options.speech);
    return app;
}

std::optional<int> settleOneCopy(OneCopy& copy)
{
    // The result tells whether there was a main window to raise; none is made here.
    const auto bringMainWindowToFront = [] {
        Window1* main = Window::existingInstance<Window1>();
        if (main)
            main->bringToFront();
        return main != nullptr;
    };
    switch (copy.start(bringMainWindowToFront)) {
    case OneCopy::Start::Alone:
        return std::nullopt;
    case OneCopy::Start::HandedOver:
        return 0;
    case OneCopy::Start::NoAnswer:
        break;
    }
    // No App exists yet: the dialog has only main's QApplication to run on.
    MsgBox(u"Lexorino is already running with the preferences folder \"%1\", but it does not answer. Quit that "_s
           u"copy, or wait until it is free, then start Lexorino again."_s.arg(QDir::toNativeSeparators(copy.folder())),
           MsgBoxCode::CautionIcon, u"Lexorino"_s);
    return 1;
}
