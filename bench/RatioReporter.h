// Benchmark output with each result's time, and peak memory where measured, as a multiple of
// the floor it is compared with.
#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <map>
#include <string>

class RatioReporter final : public benchmark::ConsoleReporter
{
public:
    // floorOf gives, for a benchmark's name, the name of the floor it is compared with.
    explicit RatioReporter(std::function<std::string(const std::string&)> floorOf);

    void ReportRuns(const std::vector<Run>& runs) override;
    void Finalize() override;

private:
    std::function<std::string(const std::string&)> floorOf_;
    std::map<std::string, double> times_;
    std::map<std::string, double> peaks_;
};
