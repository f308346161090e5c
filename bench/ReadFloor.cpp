// The floor a word list's reading is compared with: the file read whole and each line split into
// two strings, with no encoding guess and no check for read errors.
#include "bench/ReadFloor.h"

#include "bench/PeakMemory.h"

#include <QFile>

#include <utility>
#include <vector>

namespace {

std::vector<std::pair<QString, QString>> readAndSplit(const QString& path)
{
    QFile file(path);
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
    return rows;
}

} // namespace

void measureReadFloor(benchmark::State& state, const QString& path)
{
    for (auto _ : state) {
        state.PauseTiming();
        const PeakMemory peak;
        state.ResumeTiming();
        auto rows = readAndSplit(path);
        benchmark::DoNotOptimize(rows.data());
        // The rows are freed outside the measure, as the operations compared with it free theirs.
        state.PauseTiming();
        peak.count(state);
        rows = {};
        state.ResumeTiming();
    }
}
