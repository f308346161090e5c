// The quiz on word lists from the least a test takes to a million pairs: Start Test through the
// first question (the first test on a list and a test after a test), and one next question, each beside the floor of
// copying the list's cells once.
#include "app/App.h"
#include "bench/BenchMain.h"
#include "framework/core/ListModel.h"
#include "quiz/Window1.h"
#include "samples/WordListFiles.h"
#include "scores/HighScoreTable.h"
#include "wordlist/WordList.h"

#include <QDir>

#include <benchmark/benchmark.h>

#include <vector>

using namespace Qt::StringLiterals;

namespace {

const std::vector<int> Sizes{30, 1840, 100'000, 1'000'000};
QString preferencesFolder;
int loadedPairs = 0;

QString wordListFile(int pairs)
{
    return QDir(preferencesFolder).filePath(u"words-%1.txt"_s.arg(pairs));
}

// The program as just started with a word list of that many pairs, kept while the size stays: the
// high-score table and the word list read as start-up reads them, and the main window made.
Window1& startedWith(int pairs)
{
    if (loadedPairs != pairs) {
        Window::destroyAll();
        const QString file = QDir(preferencesFolder).filePath(u"lexorinomaintenance3.txt"_s);
        QFile::remove(file);
        QFile::copy(wordListFile(pairs), file);
        sharedApp().scores().load();
        sharedApp().words().clear();
        sharedApp().words().load();
        Window1::instance();
        sharedApp().soundSetting().set(false);
        loadedPairs = pairs;
    }
    return Window1::instance();
}

void Floor(benchmark::State& state, int pairs)
{
    startedWith(pairs);
    const ListModel& words = sharedApp().words().rows();
    for (auto _ : state) {
        std::vector<QString> english;
        std::vector<QString> spanish;
        english.reserve(size_t(pairs));
        spanish.reserve(size_t(pairs));
        for (int row = 0; row < pairs; ++row) {
            english.push_back(words.cell(row, 0));
            spanish.push_back(words.cell(row, 1));
        }
        benchmark::DoNotOptimize(english.data());
        benchmark::DoNotOptimize(spanish.data());
    }
}

void StartTest(benchmark::State& state, int pairs)
{
    Window1& window = startedWith(pairs);
    for (auto _ : state) {
        state.PauseTiming();
        window.Quit->Push();
        state.ResumeTiming();
        window.StartTest->Push();
    }
}

// The first test on a list just loaded or changed, whose texts the working arrays do not hold yet:
// the quiz lets go of them, as it does when the list is replaced.
void FirstTest(benchmark::State& state, int pairs)
{
    Window1& window = startedWith(pairs);
    for (auto _ : state) {
        state.PauseTiming();
        window.Quit->Push();
        sharedApp().quiz().releaseTexts();
        state.ResumeTiming();
        window.StartTest->Push();
    }
}

// Each measured step moves from an answered question to the next one.
void NextQuestion(benchmark::State& state, int pairs)
{
    Window1& window = startedWith(pairs);
    for (auto _ : state) {
        state.PauseTiming();
        if (window.StartTest->isEnabled() || sharedApp().quiz().state().Question >= 20) {
            window.Quit->Push();
            window.StartTest->Push();
        }
        window.ComboBox1->setCurrentIndex(0);
        window.Enter->Push();
        state.ResumeTiming();
        window.NextQuestion->Push();
    }
}

// "StartTest/1000000" is compared with "Floor/1000000".
std::string floorOf(const std::string& name)
{
    std::string floor = name;
    floor.replace(0, floor.find('/'), "Floor");
    return floor;
}

} // namespace

int main(int argc, char* argv[])
{
    for (const int pairs : Sizes) {
        const auto name = [pairs](const char* operation) -> QByteArray {
            return operation + ('/' + QByteArray::number(pairs));
        };
        benchmark::RegisterBenchmark(name("Floor").constData(), Floor, pairs)->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(name("FirstTest").constData(), FirstTest, pairs)->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(name("StartTest").constData(), StartTest, pairs)->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(name("NextQuestion").constData(), NextQuestion, pairs)
            ->Unit(benchmark::kMicrosecond);
    }
    return runBenchmarks(
        argc, argv,
        [](const QString& folder) {
            preferencesFolder = folder;
            for (const int pairs : Sizes)
                writeWordListFile(wordListFile(pairs), sortedRealisticRows(pairs));
        },
        floorOf);
}
