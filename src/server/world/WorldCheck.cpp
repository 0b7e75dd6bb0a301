/*
 * Holds the data of a world to the rules that play relies on, and stops at the first one broken,
 * with a std::runtime_error thrown by require. Order matters between the checks: the levels are
 * compared with the bet amounts, and a destination with the last level, so the economy must be
 * filled in before checkLevels runs, and the levels before checkDestination.
 */
#include "server/world/WorldCheck.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

namespace vevizir::server {
namespace {

// Looks for a neighbour pair whose first is not less than its second: 1, 2, 2 fails at the pair 2,
// 2. An empty range rises, so callers that need an entry test for that themselves.
template <typename Range, typename Key = std::identity>
bool rises(const Range& range, Key key = {}) {
    return std::ranges::adjacent_find(range, std::greater_equal{}, key) == range.end();
}

// With one at most in a reel's window, no spin shows more of a symbol than the pay table has columns.
void checkSpacing(const std::vector<Symbol>& strip, Symbol symbol) {
    // The modulo treats the strip as a ring, since a window can span its end and its start. A
    // strip shorter than ROW_COUNT would meet the same place again and be refused for a single
    // symbol, so its length is checked first.
    for (std::size_t place = 0; place < strip.size(); ++place) {
        for (std::size_t step = 1; step < ROW_COUNT; ++step) {
            require(strip[place] != symbol || strip[(place + step) % strip.size()] != symbol,
                    "two {} symbols of a strip can show at once", SYMBOL_NAMES.at(symbol - 1));
        }
    }
}

} // namespace

void checkEconomy(const Economy& economy) {
    const Amount betStep = Amount::of(0.05);
    require(!economy.betAmounts.empty() && rises(economy.betAmounts), "betAmounts must rise");
    for (Amount bet : economy.betAmounts)
        require(bet > Amount() && bet.isMultipleOf(betStep), "betAmounts must be positive multiples of 0.05");
    require(!economy.dayMultipliers.empty(), "dayMultipliers is empty");
}

void checkLevels(const World& world) {
    const auto offered = [&](Amount bet) { return std::ranges::count(world.economy.betAmounts, bet) > 0; };
    require(!world.levels.empty(), "there are no levels");
    for (const Level& level : world.levels) {
        // The reader starts a level where the one before it ended, so this also makes maxXp rise
        // from level to level.
        require(level.maxXp > level.minXp, "level {} must end after it starts", level.index);
        require(offered(level.maxBet) && level.maxBet.isWhole(), "maxBet of level {} must be a whole one of betAmounts",
                level.index);
        require(offered(level.defaultBet) && level.defaultBet <= level.maxBet,
                "defaultBet of level {} must be one of betAmounts, up to maxBet", level.index);
    }
}

void checkProgrammes(const std::vector<Programme>& programmes) {
    // A first entry at zero and a strict rise leave exactly one status that needs no miles.
    require(!programmes.empty() && programmes.front().requiredMiles == Amount(), "the first status must need no miles");
    require(rises(programmes, &Programme::requiredMiles), "requiredMiles must rise");
    for (const Programme& programme : programmes) {
        require(programme.requiredDays > 0, "{} needs requiredDays", programme.status);
        require(programme.packageMultiplier >= 1, "{} has a packageMultiplier below 1", programme.status);
    }
}

void checkShop(const Shop& shop) {
    require(!shop.dailySales.empty(), "dailySales is empty");
    // One set serves all the lists, so an id may not recur in another list either.
    std::set<int> ids;
    for (const auto& packages : {shop.packages, shop.dailySales, {shop.welcomeSale, shop.levelUpSale}}) {
        for (const Package& package : packages) {
            require(ids.insert(package.id).second, "package id {} is used twice", package.id);
            require(package.currency == "coins" || package.currency == "tokens",
                    "package {} is neither coins nor tokens", package.id);
        }
    }
}

void checkBonusGame(const BonusRules& rules) {
    constexpr int MOST_SHARES = 5; // the longest row of the prize table
    require(!rules.levels.empty() && rules.levels.size() <= MOST_SHARES, "there must be 1 to 5 levels");
    for (const BonusLevel& level : rules.levels) {
        const int prizes = level.symbols - level.blanks;
        require(level.picks >= 1 && level.picks <= MOST_SHARES, "a level must have 1 to 5 picks");
        require(level.blanks >= 0 && prizes > level.picks, "a level must have more prizes than picks");
        // With one pick, at most 6 prizes pass: 8 symbols with 1 blank make 7 prizes, leave 6
        // after the pick, and are refused.
        require(level.picks > 1 || prizes - level.picks <= MOST_SHARES, "a level of one pick has too many prizes");
    }
}

void checkDestination(const World& world, const Destination& destination) {
    require(destination.requiredLevel >= 1 && destination.requiredLevel <= world.levels.back().index,
            "requiredLevel is no level");
    require(destination.id != 1 || destination.requiredLevel == 1, "the first destination must be open at level 1");
    require(destination.bonusGameType == "MS" || destination.bonusGameType == "SS", "bonusGameType must be MS or SS");
    for (const auto& strip : destination.machine.strips) {
        require(strip.size() >= ROW_COUNT, "a strip is shorter than the window");
        checkSpacing(strip, BONUS);
        checkSpacing(strip, SCATTER);
    }
    // A row that starts at zero or more and never falls has no negative pay; equal neighbours, as
    // in 0, 0, 5, pass.
    for (const auto& pays : destination.machine.pays)
        require(pays.front() >= 0 && std::ranges::is_sorted(pays), "more of a symbol must not pay less");
}

} // namespace vevizir::server
