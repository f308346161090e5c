// The word list at a million rows: each operation beside the floor of reading the file into
// plain strings, in the same run and on the same file.
#include "bench/BenchMain.h"
#include "bench/WordListGenerator.h"
#include "framework/TestSeams.h"
#include "wordlist/Maintenance.h"

#include <QDir>
#include <QFile>

#include <benchmark/benchmark.h>

#include <fstream>
#include <malloc.h>
#include <string>

using namespace Qt::StringLiterals;

namespace {

constexpr int Rows = 1'000'000;
QString filePath;

// The peak of resident memory is reset before an operation and read after it.
// Freed memory goes back to the system first, so that reusing it shows as growth too.
void resetPeakMemory()
{
    malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << "5";
}

double residentKilobytes(const std::string& field)
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind(field + ":", 0) == 0)
            return std::stod(line.substr(field.size() + 1));
    }
    return 0;
}

void countPeakMemory(benchmark::State& state, double baseKilobytes)
{
    state.counters["peak_MB"] = (residentKilobytes("VmHWM") - baseKilobytes) / 1024.0;
}

Maintenance& freshWindow()
{
    Window::destroyAll();
    return Maintenance::instance();
}

void Floor(benchmark::State& state)
{
    for (auto _ : state) {
        resetPeakMemory();
        const double base = residentKilobytes("VmRSS");
        QFile file(filePath);
        file.open(QIODevice::ReadOnly);
        const QByteArray bytes = file.readAll();
        std::vector<std::pair<QString, QString>> rows;
        for (qsizetype start = 0; start < bytes.size();) {
            qsizetype end = bytes.indexOf('\n', start);
            if (end < 0)
                end = bytes.size();
            const qsizetype tab = bytes.indexOf('\t', start);
            rows.emplace_back(QString::fromUtf8(bytes.constData() + start, tab - start),
                              QString::fromUtf8(bytes.constData() + tab + 1, end - tab - 1));
            start = end + 1;
        }
        benchmark::DoNotOptimize(rows.data());
        countPeakMemory(state, base);
    }
}

void StartupRead(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        Window::destroyAll();
        resetPeakMemory();
        const double base = residentKilobytes("VmRSS");
        state.ResumeTiming();
        benchmark::DoNotOptimize(Maintenance::instance().Wordwell->ListCount());
        countPeakMemory(state, base);
    }
}

void LoadFile(benchmark::State& state)
{
    Maintenance& maintenance = freshWindow();
    for (auto _ : state) {
        state.PauseTiming();
        maintenance.Wordwell->DeleteAllRows();
        resetPeakMemory();
        const double base = residentKilobytes("VmRSS");
        TestSeams::answerNextFileDialog(filePath);
        state.ResumeTiming();
        maintenance.LoadFile->Push();
        countPeakMemory(state, base);
    }
}

void Save(benchmark::State& state)
{
    Maintenance& maintenance = freshWindow();
    for (auto _ : state)
        maintenance.savePlist1();
}

void Sort(benchmark::State& state, bool spanish)
{
    Maintenance& maintenance = freshWindow();
    for (auto _ : state) {
        state.PauseTiming();
        TestSeams::holdShift(!spanish);
        maintenance.SortTable->Push();
        TestSeams::holdShift(spanish);
        state.ResumeTiming();
        maintenance.SortTable->Push();
    }
    TestSeams::holdShift(false);
}

void AddRowIntoSortedList(benchmark::State& state)
{
    Maintenance& maintenance = freshWindow();
    maintenance.SortTable->Push();
    int added = 0;
    for (auto _ : state) {
        state.PauseTiming();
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
        TestSeams::answerNextFileDialog(filePath);
        maintenance.LoadFile->Push();
        state.ResumeTiming();
        maintenance.UseDefaultList->Push();
    }
}

} // namespace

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
            writeWordListFile(filePath, Rows);
        },
        [](const std::string&) { return std::string("Floor/iterations:5"); });
}
