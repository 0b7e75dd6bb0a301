/*
 * Builds the boards of a bonus game from its rules, bounds what they can pay, and settles the
 * result that the client reports. The constructor fills one board per level and sorts it, so that
 * the least and the most points are sums at its two ends. Opening a game stores the most points,
 * the bet and a hash of the code in the player; finishing it takes that record out, checks the
 * report against it and pays.
 */
#include "server/rules/BonusGame.h"

#include "server/base/Refusal.h"
#include "server/base/Secrets.h"

#include <algorithm>
#include <numeric>
#include <utility>

namespace vevizir::server {
namespace {

// The client's prize table: how a prize is split into `count` parts, smallest first.
std::vector<double> shares(std::size_t count) {
    static const std::vector<std::vector<double>> TABLE{
        {1}, {0.3, 0.7}, {0.2, 0.3, 0.5}, {0.1, 0.2, 0.3, 0.4}, {0.1, 0.1, 0.2, 0.3, 0.3}};
    // `count` runs from 1 to 5; `at` throws for others, 0 included.
    return TABLE.at(count - 1);
}

int nearest(double value) {
    return static_cast<int>(std::floor(value + 0.5));
}

// Adds to `values` the level's prize split over its picks, then smaller prizes and blanks for its other symbols.
void fillLevel(std::vector<int>& values, const BonusLevel& level, int prize) {
    std::vector<double> split = shares(level.picks);
    std::ranges::reverse(split);
    for (double share : split) values.push_back(nearest(prize * share));

    const std::size_t extras = level.symbols - level.blanks - values.size();
    // A single pick's split is {1}, which would make each extra half the highest value, so the
    // extras are split by their own number instead.
    if (level.picks == 1 && extras > 0) split = shares(extras);
    // With 2 picks, 6 symbols, 2 blanks and a prize of 200, the picks' values are 140 and 60, and
    // the extras 70 * 0.7 = 49 and 70 * 0.3 = 21.
    for (std::size_t extra = 0; extra < extras; ++extra)
        values.push_back(nearest(std::ranges::max(values) / 2.0 * split[extra % split.size()]));
    // Appends zeros, the blanks.
    values.resize(level.symbols);
}

bool passesCheck(const BonusReport& report, const BonusCheck& check) {
    const double points = report.points;
    return report.wd == points * check.wdFactor + check.wdOffset &&
           report.xw == points * check.xwFactor + check.xwOffset && report.tw == check.tw && report.p == check.p;
}

} // namespace

BonusPrizes::BonusPrizes(const BonusRules& rules, int prizePerLine, int lines)
    : _smallest(lines), _total(prizePerLine * lines) {
    const std::vector<double> levelShares = shares(rules.levels.size());
    for (std::size_t place = 0; place < rules.levels.size(); ++place) {
        Board board{.picks = rules.levels[place].picks};
        // Takes up one symbol of the first level, so one extra fewer follows.
        if (place == 0) board.values.push_back(_smallest);
        fillLevel(board.values, rules.levels[place], nearest(_total * levelShares[place]));
        std::ranges::sort(board.values, std::greater{});
        _boards.push_back(std::move(board));
    }
}

int BonusPrizes::leastPoints() const {
    int points = 0;
    for (const auto& [picks, values] : _boards) points += std::reduce(values.end() - picks, values.end());
    return points;
}

int BonusPrizes::mostPoints() const {
    int points = 0;
    for (const auto& [picks, values] : _boards) points += std::reduce(values.begin(), values.begin() + picks);
    return points;
}

int BonusPrizes::pickAtRandom(Random& random) const {
    int points = 0;
    // A copy, as each pick removes its value so that no symbol is picked twice.
    for (Board board : _boards) {
        for (int pick = 0; pick < board.picks; ++pick) {
            const auto picked = board.values.begin() + random.below(board.values.size());
            points += *picked;
            board.values.erase(picked);
        }
    }
    return points;
}

std::string openBonusGame(Play& play, const BonusPrizes& prizes, Amount betPerLine, Amount starsPrize) {
    const std::string code = newToken();
    play.player.bonusGame = {hashOf(code), betPerLine, prizes.mostPoints(), starsPrize};
    return code;
}

Amount finishBonusGame(Play& play, const BonusReport& report) {
    // Taken out before the checks, so that a paid report sent again meets an empty game.
    const OpenBonusGame game = std::exchange(play.player.bonusGame, {});
    refuseUnless(hashOf(report.accessCode) == game.codeHash, "This access code is unknown or used.");
    refuseUnless(passesCheck(report, play.world.bonusGame.check), "The result fails its check.");
    refuseUnless(report.points <= game.mostPoints, "This game did not hold that many points.");

    // A bet of 5 per line and 120 points pay 600 coins.
    play.player.coins += game.betPerLine * report.points;
    play.count(Feat::BonusGames);
    // The client awards a spin's stars after its bonus game, and adds their prize to the balance only then.
    return play.player.coins - game.starsPrize;
}

} // namespace vevizir::server
