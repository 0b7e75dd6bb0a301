#pragma once

#include "server/LocalServer.h"
#include "server/base/Random.h"
#include "server/world/Machine.h"

namespace vevizir::server {

// A win is big or mega when it is more than this many times the total bet.
constexpr int BIG_WIN_FACTOR = 2;
constexpr int MEGA_WIN_FACTOR = 4;

struct LineWin {
    int line = 0;    // from 1
    int symbols = 0; // from the left
    int pay = 0;     // times the bet per line
};

struct Cell {
    int reel = 0;
    int row = 0;
};

// What the reels show and win at one set of stops.
struct Landing {
    Stops stops{};
    std::vector<LineWin> lines;
    int linePay = 0;           // of all lines, times the bet per line
    std::vector<Cell> bonus;   // empty unless they win the bonus game
    std::vector<Cell> scatter; // empty unless they win free spins
    int bonusPrizePerLine = 0;
    int freeSpins = 0;

    bool hasFiveInARow() const;
};

Stops drawStops(const Machine& machine, Random& random);

// Plays the first `lines` pay lines. Throws std::out_of_range for a stop that is not on its strip.
Landing land(const Machine& machine, const Stops& stops, int lines);

// Always the same stops for the same question. Throws std::runtime_error when the machine seems to have none.
Stops findStops(const Machine& machine, Outcome outcome, int lines);

} // namespace vevizir::server
