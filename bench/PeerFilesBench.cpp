// Load File of KVTML and of Anki's notes at a million rows, beside floors and the game's own text.
// Every file holds the same pairs: KVTML's load is set beside a bare XML pass over it, Anki's beside
// the same rows as tab-delimited text.
#include "bench/BenchMain.h"
#include "bench/LoadFileMeasure.h"
#include "bench/PeakMemory.h"
#include "bench/ReadFloor.h"
#include "samples/WordListFiles.h"

#include <QDir>
#include <QFile>
#include <QXmlStreamReader>

#include <benchmark/benchmark.h>

#include <map>
#include <string>

using namespace Qt::StringLiterals;

namespace {

constexpr int Rows = 1'000'000;
QString tsvPath;
QString kvtmlPath;
QString ankiPath;

void TsvFloor(benchmark::State& state)
{
    measureReadFloor(state, tsvPath);
}

// Every token of the document, with nothing kept.
void KvtmlFloor(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        const PeakMemory peak;
        state.ResumeTiming();
        QFile file(kvtmlPath);
        file.open(QIODevice::ReadOnly);
        QXmlStreamReader xml(&file);
        while (!xml.atEnd())
            xml.readNext();
        peak.count(state);
    }
}

void TsvLoadFile(benchmark::State& state)
{
    measureLoadFile(state, tsvPath, Report::None, Rows);
}

void KvtmlLoadFile(benchmark::State& state)
{
    measureLoadFile(state, kvtmlPath, Report::Shown, Rows);
}

void AnkiLoadFile(benchmark::State& state)
{
    measureLoadFile(state, ankiPath, Report::Shown, Rows);
}

// KVTML's load is run twice: its time is set beside the bare XML pass, and its peak memory beside
// the same rows loaded as tab-delimited text. Each has the same iterations as its floor.
std::string floorOf(const std::string& name)
{
    static const std::map<std::string, std::string> floors{{"TsvLoadFile", "TsvFloor"},
                                                           {"KvtmlLoadFile", "KvtmlFloor"},
                                                           {"KvtmlLoadFile/BesideTsv", "TsvLoadFile"},
                                                           {"AnkiLoadFile", "TsvLoadFile"}};
    const size_t slash = name.rfind('/');
    if (slash == std::string::npos)
        return {};
    const auto floor = floors.find(name.substr(0, slash));
    return floor == floors.end() ? std::string() : floor->second + name.substr(slash);
}

} // namespace

BENCHMARK(TsvFloor)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(TsvLoadFile)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(KvtmlFloor)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(KvtmlLoadFile)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(KvtmlLoadFile)->Name("KvtmlLoadFile/BesideTsv")->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(AnkiLoadFile)->Iterations(5)->Unit(benchmark::kMillisecond);

int main(int argc, char* argv[])
{
    return runBenchmarks(
        argc, argv,
        [](const QString& folder) {
            const QDir dir(folder);
            tsvPath = dir.filePath(u"words.txt"_s);
            kvtmlPath = dir.filePath(u"words.kvtml"_s);
            ankiPath = dir.filePath(u"anki-notes.txt"_s);
            writeWordListFile(tsvPath, sortedRealisticRows(Rows));
            writeKvtmlFile(kvtmlPath, sortedRealisticRows(Rows));
            writeAnkiNotesFile(ankiPath, sortedRealisticRows(Rows));
        },
        floorOf);
}
