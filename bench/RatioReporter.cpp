// Benchmark output with each result's time, and peak memory where measured, as a multiple of
// the floor it is compared with.
#include "bench/RatioReporter.h"

#include <cstdio>

// floorOf must return a name exactly as the library reports it, with any suffix such as
// "/iterations:5", because Finalize looks the floor up by that full name.
RatioReporter::RatioReporter(std::function<std::string(const std::string&)> floorOf) : floorOf_(std::move(floorOf)) {}

void RatioReporter::ReportRuns(const std::vector<Run>& runs)
{
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
        // The adjusted time is per iteration and in the run's own unit, so a benchmark and its
        // floor must be registered with the same Unit for their ratio to mean anything.
        times_[run.benchmark_name()] = run.GetAdjustedRealTime();
        const auto peak = run.counters.find("peak_MB");
        if (peak != run.counters.end())
            peaks_[run.benchmark_name()] = peak->second.value;
    }
}

void RatioReporter::Finalize()
{
    ConsoleReporter::Finalize();
    std::printf("\n%-40s %10s %12s\n", "operation", "x floor", "peak x floor");
    for (const auto& [name, time] : times_) {
        const std::string floor = floorOf_(name);
        const auto floorTime = times_.find(floor);
        // A benchmark with no floor, or whose floor was not run, gets no line in the table.
        if (floorTime == times_.end())
            continue;
        const auto peak = peaks_.find(name);
        const auto floorPeak = peaks_.find(floor);
        // The peak ratio needs a peak on both sides; otherwise its column stays blank.
        if (peak != peaks_.end() && floorPeak != peaks_.end())
            std::printf("%-40s %10.3f %12.2f\n", name.c_str(), time / floorTime->second,
                        peak->second / floorPeak->second);
        else
            std::printf("%-40s %10.3f %12s\n", name.c_str(), time / floorTime->second, "");
    }
}
