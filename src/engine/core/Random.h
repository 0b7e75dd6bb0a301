#pragma once

#include <cstdint>

namespace vevizir::inline engine {

// The game's one source of chance. A seed gives the same numbers on every machine. Not for secrets.
class Random {
public:
    explicit Random(std::uint64_t seed) : _state(seed) {}

    // At least 0 and below 1.
    double next() {
        // SplitMix64, cut to the 53 bits that a double holds.
        std::uint64_t mixed = _state += 0x9E3779B97F4A7C15;
        mixed = (mixed ^ (mixed >> 30)) * 0xBF58476D1CE4E5B9;
        mixed = (mixed ^ (mixed >> 27)) * 0x94D049BB133111EB;
        return static_cast<double>((mixed ^ (mixed >> 31)) >> 11) * 0x1p-53;
    }

    // At least 0 and below `count`.
    int below(int count) { return static_cast<int>(next() * count); }

private:
    std::uint64_t _state;
};

} // namespace vevizir::inline engine
