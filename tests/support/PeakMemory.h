#pragma once

#include <cstddef>
#include <fstream>
#include <string>

namespace vevizir {

// The most memory that this process has held since it was made, above what it held then: resident bytes, as the
// system counts them.
class PeakMemory {
public:
    PeakMemory() {
        std::ofstream("/proc/self/clear_refs") << "5"; // the peak starts again from what is held now
        _start = field("VmRSS:");
    }

    std::size_t rise() const { return field("VmHWM:") - _start; }

private:
    // A line of /proc/self/status such as "VmHWM:   2052 kB", in bytes.
    static std::size_t field(const std::string& name) {
        std::ifstream status("/proc/self/status");
        for (std::string word; status >> word;) {
            std::size_t kilobytes = 0;
            if (word == name && status >> kilobytes) return kilobytes * 1024;
        }
        return 0;
    }

    std::size_t _start = 0;
};

} // namespace vevizir
