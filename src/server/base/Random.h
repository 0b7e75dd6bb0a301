#pragma once

#include <cstdint>
#include <random>

namespace vevizir::server {

// The chance in the game. It avoids the standard distributions, so that a seed plays the same with every library.
class Random {
public:
    explicit Random(std::uint64_t seed) : _engine(seed) {}

    // From 0 to bound - 1. With 64 bits drawn, the remainder's bias is far too small to measure.
    int below(std::size_t bound) { return static_cast<int>(_engine() % bound); }
    bool percentChance(int percent) { return below(100) < percent; }

private:
    std::mt19937_64 _engine;
};

} // namespace vevizir::server
