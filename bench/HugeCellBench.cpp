// A word list with one cell of 20 MB, as a file with no line breaks gives: the Maintenance window
// opened and painted with that cell in view, beside the same window over the default list; and
// Load File reading such a file, beside the floor of reading it into plain strings.
#include "app/App.h"
#include "bench/BenchMain.h"
#include "bench/LoadFileMeasure.h"
#include "bench/PeakMemory.h"
#include "bench/ReadFloor.h"
#include "wordlist/Maintenance.h"
#include "wordlist/WordList.h"

#include <QDir>
#include <QFile>

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

constexpr qsizetype HugeCellBytes = 20 * 1024 * 1024;
QString hugeFilePath;

// Words and spaces without a TAB or a line end, so that the whole text is one cell.
QString hugeCell()
{
    const QString words = u"a long line with no end in sight "_s;
    return words.repeated(HugeCellBytes / words.size());
}

// The default list with the huge cell in its first row, which is in view when the window opens.
std::vector<QString> rowsWithHugeCell(WordList& words)
{
    std::vector<QString> cells{hugeCell(), u"una línea larga"_s};
    for (const auto& [english, spanish] : words.defaultPairs()) {
        cells.push_back(english);
        cells.push_back(spanish);
    }
    return cells;
}

// Opens a new Maintenance window over the rows that prepare leaves and paints it.
void measureOpening(benchmark::State& state, const std::function<void(WordList&)>& prepare)
{
    WordList& words = sharedApp().words();
    for (auto _ : state) {
        state.PauseTiming();
        Window::destroyAll();
        prepare(words);
        const PeakMemory peak;
        state.ResumeTiming();
        Maintenance& maintenance = Maintenance::instance();
        maintenance.Show();
        benchmark::DoNotOptimize(maintenance.grab());
        peak.count(state);
    }
}

void OpenWithDefaultList(benchmark::State& state)
{
    measureOpening(state, [](WordList& words) { words.useDefaultList(); });
}

void OpenWithHugeCell(benchmark::State& state)
{
    measureOpening(state, [](WordList& words) { words.replaceRows(rowsWithHugeCell(words)); });
}

void ReadFloor(benchmark::State& state)
{
    measureReadFloor(state, hugeFilePath);
}

void LoadHugeFile(benchmark::State& state)
{
    measureLoadFile(state, hugeFilePath, Report::None, 1);
}

void writeHugeFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(path));
    file.write((hugeCell() + u"\tuna línea larga\n"_s).toUtf8());
}

} // namespace

BENCHMARK(OpenWithDefaultList)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(OpenWithHugeCell)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(ReadFloor)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(LoadHugeFile)->Iterations(3)->Unit(benchmark::kMillisecond);

int main(int argc, char* argv[])
{
    return runBenchmarks(
        argc, argv,
        [](const QString& folder) {
            hugeFilePath = QDir(folder).filePath(u"huge.txt"_s);
            writeHugeFile(hugeFilePath);
        },
        [](const std::string& name) {
            return name.starts_with("Open") ? std::string("OpenWithDefaultList/iterations:5")
                                            : std::string("ReadFloor/iterations:5");
        });
}
