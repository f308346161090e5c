// Load File measured as the player meets it: through a new Maintenance window, into an empty list.
#include "bench/LoadFileMeasure.h"

#include "app/App.h"
#include "bench/BenchMain.h"
#include "bench/PeakMemory.h"
#include "framework/Dialogs.h"
#include "framework/TestSeams.h"
#include "wordlist/Maintenance.h"
#include "wordlist/WordList.h"

void measureLoadFile(benchmark::State& state, const QString& path, Report report, int rows)
{
    Window::destroyAll();
    Maintenance& maintenance = Maintenance::instance();
    for (auto _ : state) {
        state.PauseTiming();
        sharedApp().words().clear();
        const PeakMemory peak;
        TestSeams::answerNextFileDialog(path);
        if (report == Report::Shown)
            TestSeams::answerNextMessage(MsgBoxOK);
        state.ResumeTiming();
        maintenance.LoadFile->Push();
        peak.count(state);
    }
    // A form told wrongly, or rows lost, would make the figures mean nothing.
    if (sharedApp().words().count() != rows || !TestSeams::unscriptedDialogs().isEmpty())
        state.SkipWithError("the file did not load its rows without a question");
}

void measureRefusedLoad(benchmark::State& state, const QString& path, const QString& refusal)
{
    Window::destroyAll();
    Maintenance& maintenance = Maintenance::instance();
    const int rows = sharedApp().words().count();
    for (auto _ : state) {
        state.PauseTiming();
        const PeakMemory peak;
        TestSeams::answerNextFileDialog(path);
        TestSeams::answerNextMessage(MsgBoxOK);
        state.ResumeTiming();
        maintenance.LoadFile->Push();
        peak.count(state);
    }
    const QStringList shown = TestSeams::shownMessages();
    if (shown.isEmpty() || !shown.last().contains(refusal) || sharedApp().words().count() != rows ||
        !TestSeams::unscriptedDialogs().isEmpty())
        state.SkipWithError("the file was not refused, or the list changed");
}
