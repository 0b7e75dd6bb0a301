#pragma once

#include "engine/json/Json.h"

#include <memory>
#include <string>
#include <vector>

namespace vevizir::inline model {

// One symbol of a level, and the value hidden behind it.
struct BonusGameSymbolVO {
    unsigned symbolIndex = 0; // from 1; symbol 3 is the clip "symbol3"
    unsigned level = 0;
    double coinsValue = 0; // in points
    double tokensValue = 0;
    std::string shoppingItemId;
    std::string type; // BonusGameModel::SYMBOL_TYPE_WIN or SYMBOL_TYPE_LOSE
};

// One level of a bonus game: its shape comes from the server, its symbols are drawn here.
struct BonusGameLevelVO {
    // A level shows each symbol as a clip of its own on the 960 x 640 stage, and one smaller than 64 pixels a side
    // could not be picked: 15 x 10 places at most. The levels' art has six.
    static constexpr int MOST_SYMBOLS = 150;

    unsigned index = 0; // from 1
    int chances = 0;    // the picks that the player has
    int loseSymbols = 0;
    int totalSymbols = 0;
    std::vector<std::shared_ptr<BonusGameSymbolVO>> symbols;

    int winningSymbols() const { return totalSymbols - loseSymbols; }
    // Returns the new count.
    unsigned addSymbol(BonusGameSymbolVO symbol);
    // Null when there is none.
    std::shared_ptr<BonusGameSymbolVO> getSymbolByIndex(unsigned symbolIndex) const;
};

using BonusGameLevelList = std::vector<std::shared_ptr<BonusGameLevelVO>>;

// One pick-a-symbol game: what the server granted, which symbol hides what, and the score so far.
class BonusGameModel {
public:
    static constexpr auto SYMBOL_TYPE_LOSE = "lose";
    static constexpr auto SYMBOL_TYPE_WIN = "win";
    static constexpr auto GAME_TYPE_MULTIPLE_SCREENS = "MS";
    static constexpr auto GAME_TYPE_SINGLE_SCREEN = "SS";

    std::string accessCode;    // goes back to the server with the results
    std::string assetLocation; // of the art package for this device
    std::string bonusGameType;
    double minWinAmount = 0; // in points
    double maxWinAmount = 0; // in points, spread over the levels

    double coinsScore = 0; // in points
    double tokensScore = 0;
    std::vector<std::string> shoppingItemsScore;
    // The picks made on the current level.
    unsigned currentWins = 0;
    unsigned currentLoses = 0;

    // Takes the `bonusGameData` of a spin's answer and draws the symbols; an absent one changes nothing. Throws a
    // Failure as setLevels does, and when the art location or the levels are missing.
    void readParameters(const Json& bonusGameData);

    // By ascending index; empty while there is no game to play.
    const BonusGameLevelList& levels() const { return _levels; }
    // Draws the levels' symbols from the two amounts. Throws a Failure, and is left without levels, unless they make a
    // game that can be finished and that the prize table covers.
    void setLevels(const BonusGameLevelList& levels);

    unsigned currentLevelIndex() const { return _currentLevelIndex; }
    // Also clears the picks made.
    void setCurrentLevelIndex(unsigned index);

    // Null when there is none. The symbol is one of the current level.
    std::shared_ptr<BonusGameLevelVO> getLevelByIndex(unsigned index) const;
    std::shared_ptr<BonusGameLevelVO> getCurrentLevel() const { return getLevelByIndex(_currentLevelIndex); }
    std::shared_ptr<BonusGameSymbolVO> getSymbolByIndex(unsigned symbolIndex) const;

    void incrementCoinsScore(double points) { coinsScore += points; }
    void incrementTokensScore(double tokens) { tokensScore += tokens; }
    void incrementShoppingItemsScore(std::string itemId) { shoppingItemsScore.push_back(std::move(itemId)); }

    void reset() { *this = {}; }

private:
    void generateBonusGameSymbols(const BonusGameLevelList& sortedLevels) const;

    BonusGameLevelList _levels;
    unsigned _currentLevelIndex = 1;
};

} // namespace vevizir::inline model
