#pragma once

#include <array>
#include <string_view>
#include <vector>

namespace vevizir::server {

constexpr int REEL_COUNT = 5;
constexpr int ROW_COUNT = 3;
constexpr int MIDDLE_ROW = 1; // rows count from 0 at the bottom

// A symbol's id, which is also the index of its art: 1 to 5 are the card ranks, 6 to 10 the destination's own.
using Symbol = int;
constexpr Symbol WILD = 11;
constexpr Symbol BONUS = 12;
constexpr Symbol SCATTER = 13;
constexpr int SYMBOL_COUNT = 13;

// As the world's files write them, in the order of their ids.
constexpr std::array<std::string_view, SYMBOL_COUNT> SYMBOL_NAMES{"10", "J",  "Q",  "K", "A", "H1", "H2",
                                                                  "H3", "H4", "H5", "W", "B", "S"};

constexpr int SHORTEST_WIN = 2;

using Payline = std::array<int, REEL_COUNT>; // the row crossed on each reel

// One destination's slot machine.
struct Machine {
    std::array<std::vector<Symbol>, REEL_COUNT> strips; // each from the bottom up
    std::vector<Payline> paylines;

    // For each symbol, what two to five of it give: on a line, times the bet per line; for the bonus symbol, the bonus
    // game's prize in points per line played; for the scatter, free spins.
    std::array<std::array<int, REEL_COUNT - SHORTEST_WIN + 1>, SYMBOL_COUNT> pays{};

    int lineCount() const { return static_cast<int>(paylines.size()); }
    int pay(Symbol symbol, int count) const {
        return count < SHORTEST_WIN ? 0 : pays.at(symbol - 1).at(count - SHORTEST_WIN);
    }
};

} // namespace vevizir::server
