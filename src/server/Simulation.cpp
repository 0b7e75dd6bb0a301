/*
 * Estimates what each playable destination pays by spinning its machine many times with random
 * stops. One generator, seeded once, serves all destinations in turn, so a destination's figures
 * also depend on those played before it.
 */
#include "server/Simulation.h"

#include "server/rules/BonusGame.h"
#include "server/rules/Reels.h"

namespace vevizir::server {
namespace {

SimulationResult simulate(const World& world, const Destination& destination, int spins, Random& random) {
    const Machine& machine = destination.machine;
    const int lines = machine.lineCount();
    double won = 0; // in bets per line
    int freeSpinsLeft = 0;
    const auto playOne = [&] {
        const Landing landing = land(machine, drawStops(machine, random), lines);
        won += landing.linePay;
        if (!landing.bonus.empty())
            won += BonusPrizes(world.bonusGame, landing.bonusPrizePerLine, lines).pickAtRandom(random);
        // Free spins go through here too, so those won during free spins lengthen the loop below.
        freeSpinsLeft += landing.freeSpins;
        return landing;
    };

    double hits = 0;
    double bonusGames = 0;
    double freeSpinWins = 0;
    for (int spin = 0; spin < spins; ++spin) {
        const Landing paid = playOne();
        // Counted for the paid spin only; what its free spins win goes into the payback alone.
        hits += !paid.lines.empty() || !paid.bonus.empty() || !paid.scatter.empty();
        bonusGames += !paid.bonus.empty();
        freeSpinWins += !paid.scatter.empty();
        for (; freeSpinsLeft > 0; --freeSpinsLeft) playOne();
    }
    // A paid spin costs one bet on each line: 1900 won on 20 lines in 100 spins is 1900 / 20 / 100
    // = 0.95.
    return {destination.folder, won / lines / spins, hits / spins, bonusGames / spins, freeSpinWins / spins};
}

} // namespace

std::vector<SimulationResult> simulate(const std::filesystem::path& worldFolder, int spins, std::uint64_t seed) {
    const World world = World::load(worldFolder);
    Random random(seed);
    std::vector<SimulationResult> results;
    for (const Destination& destination : world.destinations) {
        if (!destination.comingSoon) results.push_back(simulate(world, destination, spins, random));
    }
    return results;
}

} // namespace vevizir::server
