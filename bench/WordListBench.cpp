// The word list at a million rows: each operation beside the floor of reading the file into
// plain strings, in the same run and on the same file.
#include "app/App.h"
#include "bench/BenchMain.h"
#include "bench/PeakMemory.h"
#include "bench/ReadFloor.h"
#include "framework/core/TestSeams.h"
#include "samples/WordListFiles.h"
#include "wordlist/Maintenance.h"
#include "wordlist/WordList.h"

#include <QDir>

#include <benchmark/benchmark.h>

#include <string>

using namespace Qt::StringLiterals;

namespace {

constexpr int Rows = 1'000'000;
QString filePath;

// The word list as start-up leaves it, read from the file.
WordList& readList()
{
    WordList& list = sharedApp().words();
    list.clear();
    list.load();
    return list;
}

// A new Maintenance window over the list as read.
Maintenance& freshWindow()
{
    // The old windows go before the list is read again, so that instance() makes a new one over
    // the finished list.
    Window::destroyAll();
    readList();
    return Maintenance::instance();
}

void Floor(benchmark::State& state)
{
    measureReadFloor(state, filePath);
}

void StartupRead(benchmark::State& state)
{
    WordList& list = sharedApp().words();
    for (auto _ : state) {
        state.PauseTiming();
        // The rows of the last iteration are freed before PeakMemory takes its base; still held,
        // they would count as resident already and hide the growth that load brings.
        list.clear();
        const PeakMemory peak;
        state.ResumeTiming();
        list.load();
        peak.count(state);
    }
}

void LoadFile(benchmark::State& state)
{
    Maintenance& maintenance = freshWindow();
    for (auto _ : state) {
        state.PauseTiming();
        sharedApp().words().clear();
        const PeakMemory peak;
        // Set anew in each iteration, before the push that asks for a file, since it answers one
        // dialog.
        TestSeams::answerNextFileDialog(filePath);
        state.ResumeTiming();
        maintenance.LoadFile->Push();
        peak.count(state);
    }
}

void Save(benchmark::State& state)
{
    WordList& list = readList();
    for (auto _ : state)
        list.save();
}

void Sort(benchmark::State& state, bool spanish)
{
    Maintenance& maintenance = freshWindow();
    for (auto _ : state) {
        state.PauseTiming();
        // An untimed sort by the other column comes first, or from the second iteration on the
        // timed sort would meet a list already in its order. For ByEnglish, Shift is held for the
        // first push, which sorts by Spanish, and let go for the timed one.
        TestSeams::holdShift(!spanish);
        maintenance.SortTable->Push();
        TestSeams::holdShift(spanish);
        state.ResumeTiming();
        maintenance.SortTable->Push();
    }
    // After BySpanish, Shift would otherwise still be held when AddRowIntoSortedList pushes
    // SortTable.
    TestSeams::holdShift(false);
}

void AddRowIntoSortedList(benchmark::State& state)
{
    Maintenance& maintenance = freshWindow();
    maintenance.SortTable->Push();
    int added = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // The number keeps each added word distinct. The list grows by a row an iteration, 200 on
        // a million, so its size hardly changes.
        maintenance.NewWord->setText(u"middle word %1"_s.arg(++added));
        maintenance.NewDescription->setText(u"palabra del medio"_s);
        state.ResumeTiming();
        maintenance.AddRow->Push();
    }
}

void UseDefaultList(benchmark::State& state)
{
    Maintenance& maintenance = freshWindow();
    for (auto _ : state) {
        state.PauseTiming();
        // The million rows are loaded back untimed, so that each push replaces the full list and
        // not the default one.
        TestSeams::answerNextFileDialog(filePath);
        maintenance.LoadFile->Push();
        state.ResumeTiming();
        maintenance.UseDefaultList->Push();
    }
}

} // namespace

// The iteration count becomes part of the name, "Floor/iterations:5", which main gives as the
// floor of every result: change both together.
BENCHMARK(Floor)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(StartupRead)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(LoadFile)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(Save)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Sort, ByEnglish, false)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Sort, BySpanish, true)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(AddRowIntoSortedList)->Iterations(200)->Unit(benchmark::kMillisecond);
BENCHMARK(UseDefaultList)->Iterations(3)->Unit(benchmark::kMillisecond);

int main(int argc, char* argv[])
{
    return runBenchmarks(
        argc, argv,
        [](const QString& folder) {
            filePath = QDir(folder).filePath(u"lexorinomaintenance3.txt"_s);
            writeWordListFile(filePath, sortedRealisticRows(Rows));
        },
        [](const std::string&) { return std::string("Floor/iterations:5"); });
}
