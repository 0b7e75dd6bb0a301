/*
 * Turns reel stops into wins, counted in bets per line and never in coins. land builds the visible
 * window from the stops, asks bestWin about each pay line played, and counts bonus and scatter
 * symbols over the whole window. findStops goes the other way: it draws stops, lands them and
 * classifies the result until the wanted outcome appears.
 */
#include "server/rules/Reels.h"

#include <algorithm>
#include <stdexcept>

namespace vevizir::server {
namespace {

using Window = std::array<std::array<Symbol, ROW_COUNT>, REEL_COUNT>;

Window windowAt(const Machine& machine, const Stops& stops) {
    Window window{};
    for (int reel = 0; reel < REEL_COUNT; ++reel) {
        const auto& strip = machine.strips[reel];
        const int length = static_cast<int>(strip.size());
        if (stops[reel] < 0 || stops[reel] >= length) throw std::out_of_range("a stop is not on its strip");
        // The stop is the strip position shown in the middle row, and the strip is a ring. Were
        // MIDDLE_ROW 1, stop 0 on a strip of 30 would show position 29 in row 0. Adding the length
        // keeps the left side of % from going negative.
        for (int row = 0; row < ROW_COUNT; ++row)
            window[reel][row] = strip[(stops[reel] + row - MIDDLE_ROW + length) % length];
    }
    return window;
}

// Leading wilds pay as themselves or as the symbol that follows them, whichever gives more.
LineWin bestWin(const Machine& machine, const Window& window, int line) {
    const Payline& rows = machine.paylines[line - 1];
    const auto symbolOn = [&](int reel) { return window[reel][rows[reel]]; };

    int length = 0;
    while (length < REEL_COUNT && symbolOn(length) == WILD) ++length;
    const LineWin ofWilds{line, length, machine.pay(WILD, length)};
    // With wilds on all reels no other symbol follows, and symbolOn(length) would read past the
    // last reel.
    if (length == REEL_COUNT) return ofWilds;

    const Symbol symbol = symbolOn(length);
    // Bonus and scatter symbols do not pay on lines, so only the wilds before them can.
    if (symbol == BONUS || symbol == SCATTER) return ofWilds;
    while (length < REEL_COUNT && (symbolOn(length) == symbol || symbolOn(length) == WILD)) ++length;
    // The count goes on from the wilds: wild, wild, A, A, B is two wilds or four A. On a tie the
    // symbol wins, and with it the longer count.
    const LineWin ofSymbol{line, length, machine.pay(symbol, length)};
    return ofSymbol.pay >= ofWilds.pay ? ofSymbol : ofWilds;
}

// Bonus and scatter symbols count wherever they show. Answers their prize, and fills `cells` if there is one.
int scatteredPrize(const Machine& machine, const Window& window, Symbol symbol, std::vector<Cell>& cells) {
    for (int reel = 0; reel < REEL_COUNT; ++reel) {
        for (int row = 0; row < ROW_COUNT; ++row) {
            if (window[reel][row] == symbol) cells.push_back({reel, row});
        }
    }
    const int prize = machine.pay(symbol, static_cast<int>(cells.size()));
    // Too few symbols leave the list empty, so callers can take a filled list as a win.
    if (prize == 0) cells.clear();
    return prize;
}

// Nothing for a landing that wins in several ways, or with more bonus or scatter symbols than usual.
std::optional<Outcome> outcomeOf(const Landing& landing, int lines) {
    constexpr std::size_t USUAL_SCATTERED_WIN = 3;
    // Each test adds 0 or 1, which gives the number of kinds of win.
    const int ways = !landing.lines.empty() + !landing.bonus.empty() + !landing.scatter.empty();
    if (ways == 0) return Outcome::NoWin;
    if (ways > 1 || landing.bonus.size() + landing.scatter.size() > USUAL_SCATTERED_WIN) return std::nullopt;
    if (!landing.bonus.empty()) return Outcome::Bonus;
    if (!landing.scatter.empty()) return Outcome::Scatter;
    if (landing.hasFiveInARow()) return Outcome::FiveInARow;
    // The total bet is one bet per line times the lines, so the bet itself cancels out. On 10
    // lines a pay of 41 is mega, 40 is big and 20 is still small.
    if (landing.linePay > MEGA_WIN_FACTOR * lines) return Outcome::MegaWin;
    return landing.linePay > BIG_WIN_FACTOR * lines ? Outcome::BigWin : Outcome::SmallWin;
}

} // namespace

bool Landing::hasFiveInARow() const {
    // Only lines that pay are in the list, so five equal symbols without a pay do not count.
    return std::ranges::count(lines, REEL_COUNT, &LineWin::symbols) > 0;
}

Stops drawStops(const Machine& machine, Random& random) {
    Stops stops{};
    for (int reel = 0; reel < REEL_COUNT; ++reel) stops[reel] = random.below(machine.strips[reel].size());
    return stops;
}

Landing land(const Machine& machine, const Stops& stops, int lines) {
    const Window window = windowAt(machine, stops);
    Landing landing{.stops = stops};
    // The caller must keep lines within the machine's pay lines; for a spin, checkBet has done so.
    for (int line = 1; line <= lines; ++line) {
        const LineWin win = bestWin(machine, window, line);
        if (win.pay == 0) continue;
        landing.lines.push_back(win);
        landing.linePay += win.pay;
    }
    landing.bonusPrizePerLine = scatteredPrize(machine, window, BONUS, landing.bonus);
    landing.freeSpins = scatteredPrize(machine, window, SCATTER, landing.scatter);
    return landing;
}

Stops findStops(const Machine& machine, Outcome outcome, int lines) {
    constexpr int ATTEMPTS = 200'000;
    Random random(0);
    for (int attempt = 0; attempt < ATTEMPTS; ++attempt) {
        const Stops stops = drawStops(machine, random);
        // An empty optional equals no outcome, so landings of mixed wins are passed over.
        if (outcomeOf(land(machine, stops, lines), lines) == outcome) return stops;
    }
    throw std::runtime_error("no stops give that outcome");
}

} // namespace vevizir::server
