#pragma once
// The memory figures the benchmarks report, read from /proc/self/status (Linux): the resident set
// now and its high-water mark since the last reset.

#include <fstream>
#include <string>
#include <string_view>

namespace strata::bench {

// The value of a "VmRSS:" or "VmHWM:" line of /proc/self/status in KiB; -1 where there is none.
inline long status_kib(std::string_view key) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.starts_with(key)) {
            return std::stol(line.substr(key.size()));
        }
    }
    return -1;
}

// Starts a new high-water mark (VmHWM) at the resident set of this moment.
inline void reset_peak_memory() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

}  // namespace strata::bench
