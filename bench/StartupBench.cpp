// Start-up to the main window's first frame, each start a fresh one: with the default word list,
// on a first run and on the start after it, beside a bare main window with a menu bar, and with a
// million-row word list beside reading the file into plain strings.
#include "app/Startup.h"
#include "bench/BenchMain.h"
#include "bench/PeakMemory.h"
#include "bench/ReadFloor.h"
#include "quiz/Window1.h"
#include "samples/WordListFiles.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QMainWindow>
#include <QMenuBar>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

constexpr int Rows = 1'000'000;
const QString WordListFileName = u"lexorinomaintenance3.txt"_s;
QString benchFolder;

// Puts the file's content on the disk, so that writing it does not fall into the syncs of a
// start's own saves.
void syncToDisk(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || ::fsync(file.handle()) != 0)
        qFatal("cannot sync %s", qPrintable(path));
}

// Whatever a start left to be deleted goes before the next start.
void deleteLeftovers()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QString madeFolder(const QString& name)
{
    const QString path = QDir(benchFolder).filePath(name);
    QDir().mkpath(path);
    return path;
}

// The files each start finds in its preferences folder, copied from a folder made when first
// needed, so that a run of some of the benchmarks starts at once.

const QString& firstRunFiles()
{
    static const QString folder = madeFolder(u"first-run"_s);
    return folder;
}

// As a first run leaves them when the player quits: the preferences, the high-score table and
// the default list in the word-list file.
const QString& filesAfterAFirstRun()
{
    static const QString folder = [] {
        const QString path = madeFolder(u"after-a-first-run"_s);
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(path));
        startLexorino()->Quit();
        deleteLeftovers();
        for (const QString& name : QDir(path).entryList(QDir::Files))
            syncToDisk(QDir(path).filePath(name));
        return path;
    }();
    return folder;
}

const QString& millionRowFiles()
{
    static const QString folder = [] {
        const QString path = madeFolder(u"million-rows"_s);
        const QString file = QDir(path).filePath(WordListFileName);
        writeWordListFile(file, sortedRealisticRows(Rows));
        syncToDisk(file);
        return path;
    }();
    return folder;
}

// Sees the first paint of a window. One expose paints the whole window, so once the events that
// brought it are processed, the window's first frame is drawn.
class FirstPaint final : public QObject
{
public:
    explicit FirstPaint(QWidget& window) : window_(window) { window_.installEventFilter(this); }
    ~FirstPaint() override { window_.removeEventFilter(this); }

    bool seen() const { return seen_; }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        seen_ = seen_ || event->type() == QEvent::Paint;
        return false;
    }

private:
    QWidget& window_;
    bool seen_ = false;
};

// Processes events until the window has drawn its first frame; false when that took a minute.
bool waitForFirstFrame(QWidget& window)
{
    const FirstPaint paint(window);
    const QDeadlineTimer deadline(60'000);
    while (!paint.seen() && !deadline.hasExpired())
        QCoreApplication::processEvents();
    return paint.seen();
}

// A plain main window of the main window's size, with a menu bar of seven menus and their items.
std::unique_ptr<QMainWindow> bareMainWindow()
{
    auto window = std::make_unique<QMainWindow>();
    window->setWindowTitle(u"Bare"_s);
    const QList<QStringList> menus{{u"File"_s, u"Print Help"_s, u"Quit"_s},
                                   {u"Edit"_s, u"Undo"_s, u"Cut"_s, u"Copy"_s, u"Paste"_s, u"Clear"_s, u"Select All"_s},
                                   {u"Scores"_s, u"Show Scores"_s},
                                   {u"Maintenance"_s, u"Show Maintenance"_s},
                                   {u"Sound"_s, u"On"_s, u"Off"_s},
                                   {u"Check For Update"_s, u"Check Now"_s},
                                   {u"Help"_s, u"Show Help"_s, u"About..."_s}};
    for (const QStringList& items : menus) {
        QMenu* menu = window->menuBar()->addMenu(items.front());
        for (const QString& item : items.sliced(1))
            menu->addAction(item);
    }
    auto* content = new QWidget(window.get());
    content->setFixedSize(562, 335);
    window->setCentralWidget(content);
    return window;
}

void BareWindow(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        const PeakMemory peak;
        state.ResumeTiming();
        auto window = bareMainWindow();
        window->show();
        if (!waitForFirstFrame(*window))
            state.SkipWithError("the window was never painted");
        state.PauseTiming();
        peak.count(state);
        window.reset();
        deleteLeftovers();
        state.ResumeTiming();
    }
}

// Each start has a preferences folder of its own, with a copy of the files given.
void Start(benchmark::State& state, const QString& (*files)())
{
    const QDir source(files());
    std::optional<QTemporaryDir> preferences;
    for (auto _ : state) {
        state.PauseTiming();
        preferences.emplace();
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(preferences->path()));
        for (const QString& name : source.entryList(QDir::Files)) {
            const QString copy = QDir(preferences->path()).filePath(name);
            QFile::copy(source.filePath(name), copy);
            syncToDisk(copy);
        }
        const PeakMemory peak;
        state.ResumeTiming();
        // Start-up sets the shared state back to its start-of-program values itself.
        std::unique_ptr<App> app = startLexorino();
        if (!waitForFirstFrame(*Window::existingInstance<Window1>()))
            state.SkipWithError("the main window was never painted");
        state.PauseTiming();
        peak.count(state);
        app.reset();
        deleteLeftovers();
        preferences.reset();
        state.ResumeTiming();
    }
}

// A start in a process of its own that ends at its first frame: the whole process, the loading of
// its libraries included, as a player waits for it. Both sides run this same binary, so they load
// the same libraries.
constexpr std::string_view ProbeOption = "--probe=";
constexpr std::string_view BareProbe = "bare";
constexpr std::string_view GameProbe = "game";

[[noreturn]] void runProbe(int argc, char* argv[], std::string_view probe)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    std::unique_ptr<QMainWindow> bare;
    std::unique_ptr<App> app;
    QWidget* shown = nullptr;
    if (probe == BareProbe) {
        bare = bareMainWindow();
        bare->show();
        shown = bare.get();
    } else {
        app = startLexorino();
        shown = Window::existingInstance<Window1>();
    }
    // Tearing down is not part of starting: the process ends as soon as its frame is drawn.
    std::_Exit(waitForFirstFrame(*shown) ? EXIT_SUCCESS : EXIT_FAILURE);
}

void Process(benchmark::State& state, std::string_view probe, const QString& (*files)())
{
    std::optional<QTemporaryDir> preferences;
    for (auto _ : state) {
        state.PauseTiming();
        preferences.emplace();
        if (files) {
            const QDir source(files());
            for (const QString& name : source.entryList(QDir::Files)) {
                const QString copy = QDir(preferences->path()).filePath(name);
                QFile::copy(source.filePath(name), copy);
                syncToDisk(copy);
            }
        }
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(u"XDG_CONFIG_HOME"_s, preferences->path());
        process.setProcessEnvironment(environment);
        process.setProgram(QCoreApplication::applicationFilePath());
        process.setArguments({QString::fromLatin1(ProbeOption) + QString::fromLatin1(probe)});
        process.setProcessChannelMode(QProcess::ForwardedChannels);
        state.ResumeTiming();
        process.start();
        const bool drawn = process.waitForFinished(60'000) && process.exitStatus() == QProcess::NormalExit &&
                           process.exitCode() == EXIT_SUCCESS;
        if (!drawn)
            state.SkipWithError("the probe's window was never painted");
    }
}

void ReadFloor(benchmark::State& state)
{
    measureReadFloor(state, QDir(millionRowFiles()).filePath(WordListFileName));
}

// Each start beside its floor, with the same iterations and so the same suffix to its name.
std::string floorOf(const std::string& name)
{
    const size_t slash = name.find('/', name.find('/') + 1);
    const std::string operation = name.substr(0, slash);
    const std::string suffix = slash == std::string::npos ? std::string() : name.substr(slash);
    if (operation == "Start/FirstRun" || operation == "Start/AfterAFirstRun")
        return "BareWindow" + suffix;
    if (operation == "Start/MillionRows")
        return "ReadFloor" + suffix;
    if (operation == "Process/FirstRun" || operation == "Process/AfterAFirstRun")
        return "Process/Bare" + suffix;
    return {};
}

} // namespace

BENCHMARK(BareWindow)->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Start, FirstRun, firstRunFiles)->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Start, AfterAFirstRun, filesAfterAFirstRun)->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK(ReadFloor)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Start, MillionRows, millionRowFiles)->Iterations(5)->Unit(benchmark::kMillisecond);

BENCHMARK_CAPTURE(Process, Bare, BareProbe, nullptr)->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Process, FirstRun, GameProbe, firstRunFiles)->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Process, AfterAFirstRun, GameProbe, filesAfterAFirstRun)
    ->Iterations(20)
    ->Unit(benchmark::kMillisecond);

int main(int argc, char* argv[])
{
    for (int arg = 1; arg < argc; ++arg) {
        const std::string_view option = argv[arg];
        if (option.starts_with(ProbeOption))
            runProbe(argc, argv, option.substr(ProbeOption.size()));
    }
    return runBenchmarks(
        argc, argv, [](const QString& folder) { benchFolder = folder; }, floorOf, AppObject::OwnedByBenchmarks);
}
