// Load File measured as the player meets it: through a new Maintenance window, into an empty list.
#include "bench/LoadFileMeasure.h"

#include "app/App.h"
#include "bench/BenchMain.h"
#include "bench/PeakMemory.h"
#include "framework/core/TestSeams.h"
#include "framework/widgets/Dialogs.h"
#include "wordlist/Maintenance.h"
#include "wordlist/WordList.h"

#include <functional>

namespace {

// Pushes Load File once per iteration in a new Maintenance window, the file dialog answered with
// path and, where report says so, the message that follows with OK. Before each load, untimed,
// prepare runs and the peak memory starts to count.
void loadEachIteration(benchmark::State& state, const QString& path, Report report,
                       const std::function<void()>& prepare)
{
    Window::destroyAll();
    Maintenance& maintenance = Maintenance::instance();
    for (auto _ : state) {
        state.PauseTiming();
        prepare();
        const PeakMemory peak;
        TestSeams::answerNextFileDialog(path);
        if (report == Report::Shown)
            TestSeams::answerNextMessage(MsgBoxOK);
        state.ResumeTiming();
        maintenance.LoadFile->Push();
        peak.count(state);
    }
}

} // namespace

void measureLoadFile(benchmark::State& state, const QString& path, Report report, int rows)
{
    loadEachIteration(state, path, report, [] { sharedApp().words().clear(); });
    // A form told wrongly, or rows lost, would make the figures mean nothing.
    if (sharedApp().words().count() != rows || !TestSeams::unscriptedDialogs().isEmpty())
        state.SkipWithError("the file did not load its rows without a question");
}

void measureRefusedLoad(benchmark::State& state, const QString& path, const QString& refusal)
{
    const int rows = sharedApp().words().count();
    loadEachIteration(state, path, Report::Shown, [] {});
    const QStringList shown = TestSeams::shownMessages();
    if (shown.isEmpty() || !shown.last().contains(refusal) || sharedApp().words().count() != rows ||
        !TestSeams::unscriptedDialogs().isEmpty())
        state.SkipWithError("the file was not refused, or the list changed");
}
