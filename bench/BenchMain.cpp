// The common frame of a benchmark program: an offscreen application with a fresh preferences
// folder, the test seams on, the application object made, results reported against floors.
#include "bench/BenchMain.h"

#include "app/App.h"
#include "bench/RatioReporter.h"
#include "framework/core/TestSeams.h"
#include "framework/widgets/Window.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <optional>

namespace {

App* shared = nullptr;

} // namespace

App& sharedApp()
{
    Q_ASSERT(shared);
    return *shared;
}

int runBenchmarks(int argc, char* argv[], const std::function<void(const QString&)>& prepare,
                  std::function<std::string(const std::string&)> floorOf, AppObject appObject)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir preferences;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(preferences.path()));
    QApplication application(argc, argv);
    TestSeams::enable();
    prepare(preferences.path());
    std::optional<App> app;
    if (appObject == AppObject::Shared)
        shared = &app.emplace();

    benchmark::Initialize(&argc, argv);
    RatioReporter reporter(std::move(floorOf));
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    Window::destroyAll();
    shared = nullptr;
    return 0;
}
