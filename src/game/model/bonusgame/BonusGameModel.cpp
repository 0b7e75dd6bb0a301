/*
 * Reads a bonus game and decides, before the first pick, what each symbol hides. readParameters
 * takes the amounts and the level shapes, setLevels sorts the levels, and generateBonusGameSymbols
 * splits the greatest prize over them, then each level's part over its symbols in random order.
 * The amounts have to be set before setLevels, which draws from them. The symbols are written into
 * the shared level records, and _levels is filled only once all of them have been drawn.
 */
#include "game/model/bonusgame/BonusGameModel.h"

#include "engine/core/Failure.h"
#include "engine/core/Loop.h"
#include "game/model/util/AssetAddress.h"
#include "game/model/util/FindRecord.h"
#include "game/model/util/MathUtil.h"
#include "game/model/util/SortVector.h"

#include <algorithm>
#include <cmath>

namespace vevizir::inline model {

namespace {

// The prize table: how a prize is split into `count` shares, the smallest first.
constexpr std::size_t MOST_SHARES = 5;

// The shares of each row add up to 1, so a prize is divided whole, apart from rounding. A count of
// 0 or above 5 is a Failure, which also refuses a game without levels and a level without picks.
std::vector<double> prizeShares(std::ptrdiff_t count) {
    switch (count) {
    case 1: return {1};
    case 2: return {0.3, 0.7};
    case 3: return {0.2, 0.3, 0.5};
    case 4: return {0.1, 0.2, 0.3, 0.4};
    case 5: return {0.1, 0.1, 0.2, 0.3, 0.3};
    default: fail("A bonus prize cannot be split into {} shares", count);
    }
}

// Play counts the levels up from 1, and leaves each only when all its picks are made, on a board that can show them.
void requirePlayable(const BonusGameLevelVO& level, unsigned expectedIndex) {
    const bool losesFit = level.loseSymbols >= 0 && level.loseSymbols <= level.totalSymbols;
    const bool fitsBoard = level.totalSymbols <= BonusGameLevelVO::MOST_SYMBOLS;
    if (level.index != expectedIndex || level.chances > level.totalSymbols || !losesFit || !fitsBoard) {
        fail("Level {} of the bonus game cannot be played", level.index);
    }
}

// At least one value for each symbol of the level, in points.
std::vector<double> levelValues(const BonusGameLevelVO& level, double levelPrize, double minWinAmount) {
    // For example, a level 2 worth 1000 with 3 picks and 6 symbols, 1 of them losing, gets 500,
    // 300 and 200, then two extras of 250 * 0.5 = 125 and 250 * 0.3 = 75, then one 0.
    std::vector<double> values;
    if (level.index == 1) values.push_back(minWinAmount);

    std::vector<double> shares = prizeShares(level.chances);
    std::ranges::reverse(shares);
    for (const double share : shares) values.push_back(MathUtil::roundHalfUp(levelPrize * share));

    // Winning symbols beyond those hold smaller prizes.
    const std::ptrdiff_t extraCount = level.winningSymbols() - std::ssize(values);
    // With one pick the only share is 1, and every extra would be worth the same half. Splitting
    // by the number of extras varies them, and also limits such a level to 5 extras.
    if (extraCount > 0 && level.chances == 1) shares = prizeShares(extraCount);
    const double halfOfLargest = std::ranges::max(values) / 2;
    for (std::ptrdiff_t extra = 0; extra < extraCount; ++extra) {
        values.push_back(MathUtil::roundHalfUp(halfOfLargest * shares[extra % shares.size()]));
    }

    values.insert(values.end(), level.loseSymbols, 0.0);
    return values;
}

// Every position may be drawn at every step. That favours some orders a little, and the game's odds include it.
void shuffle(std::vector<double>& values) {
    Random& random = Loop::current().random();
    for (double& value : values) std::swap(value, values[random.below(static_cast<int>(values.size()))]);
}

std::shared_ptr<BonusGameLevelVO> readLevel(const Json& data) {
    return std::make_shared<BonusGameLevelVO>(BonusGameLevelVO{
        .index = data["levelIndex"].unsignedInteger(),
        .chances = data["maxWinChance"].integer(),
        .loseSymbols = data["maxLoseChance"].integer(),
        .totalSymbols = data["totalSymbols"].integer(),
    });
}

} // namespace

unsigned BonusGameLevelVO::addSymbol(BonusGameSymbolVO symbol) {
    symbols.push_back(std::make_shared<BonusGameSymbolVO>(std::move(symbol)));
    return static_cast<unsigned>(symbols.size());
}

std::shared_ptr<BonusGameSymbolVO> BonusGameLevelVO::getSymbolByIndex(unsigned symbolIndex) const {
    return findRecord(symbols, &BonusGameSymbolVO::symbolIndex, symbolIndex);
}

void BonusGameModel::readParameters(const Json& bonusGameData) {
    if (!bonusGameData.present()) return;
    // Cleared before anything is read, so a Failure further on leaves no levels of an earlier
    // game.
    _levels.clear();
    accessCode = bonusGameData["accessCode"].text();
    assetLocation = packageVariant(bonusGameData.required("assetLocation").text(), "_android");
    bonusGameType = bonusGameData["type"].text();
    minWinAmount = bonusGameData["minWinAmount"].number();
    maxWinAmount = bonusGameData["maxWinAmount"].number();
    // The prize is split over the levels, so there are no more of them than shares.
    const Json levels = bonusGameData.required("levels");
    if (levels.size() > MOST_SHARES) fail("A bonus prize cannot be split into {} shares", levels.size());
    setLevels(levels.map(readLevel));
}

void BonusGameModel::setLevels(const BonusGameLevelList& levels) {
    // Sorted into a new list before the clear, so levels() itself may be passed in.
    BonusGameLevelList sorted = SortVector::Sort(levels, &BonusGameLevelVO::index, SortVector::NUMERIC);
    _levels.clear();
    generateBonusGameSymbols(sorted);
    _levels = std::move(sorted);
}

void BonusGameModel::generateBonusGameSymbols(const BonusGameLevelList& sortedLevels) const {
    if (!std::isfinite(minWinAmount) || !std::isfinite(maxWinAmount)) fail("The bonus game has no prize");

    const std::vector<double> levelShares = prizeShares(std::ssize(sortedLevels));
    for (unsigned place = 0; place < sortedLevels.size(); ++place) {
        BonusGameLevelVO& level = *sortedLevels[place];
        requirePlayable(level, place + 1);

        // With a greatest prize of 1000 and three levels, they are worth 200, 300 and 500.
        const double levelPrize = MathUtil::roundHalfUp(maxWinAmount * levelShares[place]);
        std::vector<double> values = levelValues(level, levelPrize, minWinAmount);
        shuffle(values);
        // There can be more values than symbols: 3 picks with only 2 winning symbols still give 3
        // prizes. The shuffle has to come first, so that chance decides which value is dropped.
        values.resize(level.totalSymbols);

        level.symbols.clear();
        unsigned symbolIndex = 0;
        for (const double value : values) {
            // The type follows the value, so a prize rounded to 0 becomes a losing symbol.
            const char* type = value == 0 ? SYMBOL_TYPE_LOSE : SYMBOL_TYPE_WIN;
            level.addSymbol({.symbolIndex = ++symbolIndex, .level = level.index, .coinsValue = value, .type = type});
        }
    }
}

void BonusGameModel::setCurrentLevelIndex(unsigned index) {
    currentWins = 0;
    currentLoses = 0;
    // Not checked against the levels; with an index that none of them has, getCurrentLevel gives
    // null.
    _currentLevelIndex = index;
}

std::shared_ptr<BonusGameLevelVO> BonusGameModel::getLevelByIndex(unsigned index) const {
    return findRecord(_levels, &BonusGameLevelVO::index, index);
}

std::shared_ptr<BonusGameSymbolVO> BonusGameModel::getSymbolByIndex(unsigned symbolIndex) const {
    const auto level = getCurrentLevel();
    return level ? level->getSymbolByIndex(symbolIndex) : nullptr;
}

} // namespace vevizir::inline model
