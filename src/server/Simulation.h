#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace vevizir::server {

// What a long run on all lines of one destination came to. Rates are per paid spin.
struct SimulationResult {
    std::string destination; // its folder name, such as "las_vegas"
    double payback = 0;      // coins won per coin bet, free spins and bonus games included
    double hitRate = 0;      // spins that won a line, a bonus game or free spins
    double bonusRate = 0;
    double freeSpinsRate = 0;
};

// Plays `spins` paid spins at each playable destination of the world in `worldFolder`.
std::vector<SimulationResult> simulate(const std::filesystem::path& worldFolder, int spins, std::uint64_t seed);

} // namespace vevizir::server
