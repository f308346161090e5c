// Peak resident memory of an operation, as the growth of the process's high-water mark.
#include "bench/PeakMemory.h"

#include <fstream>
#include <malloc.h>
#include <string>

namespace {

double residentKilobytes(const std::string& field)
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind(field + ":", 0) == 0)
            return std::stod(line.substr(field.size() + 1));
    }
    return 0;
}

double resetPeak()
{
    malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << "5";
    return residentKilobytes("VmRSS");
}

} // namespace

PeakMemory::PeakMemory() : baseKilobytes_(resetPeak()) {}

void PeakMemory::count(benchmark::State& state) const
{
    state.counters["peak_MB"] = (residentKilobytes("VmHWM") - baseKilobytes_) / 1024.0;
}
