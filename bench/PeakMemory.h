// Peak resident memory of an operation, as the growth of the process's high-water mark.
#pragma once

#include <benchmark/benchmark.h>

class PeakMemory final
{
public:
    // Starts measuring: freed memory goes back to the system first, so that reusing it shows as
    // growth too, and the high-water mark is reset to the resident size.
    PeakMemory();

    // Records the peak's growth since the start as the benchmark's peak_MB counter.
    void count(benchmark::State& state) const;

private:
    double baseKilobytes_;
};
