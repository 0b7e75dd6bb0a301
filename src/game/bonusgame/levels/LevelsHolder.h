#pragma once

#include "game/bonusgame/levels/LevelView.h"
#include "game/model/bonusgame/BonusGameModel.h"

namespace vevizir::bonusgame {

// Builds the levels' screens and takes the picks. Raises SET_SYMBOLS for each level built, SYMBOL_CLICKED for a pick,
// and the button sounds.
class LevelsHolder final : public Sprite {
public:
    // The levels are numbered from 1, in order.
    void setLevels(const BonusGameLevelList& levels, std::string_view gameType, std::shared_ptr<ClassDomain> domain);
    // Lets these symbols be picked while their level is played. Fails for one that the level's art lacks.
    void setSymbols(unsigned levelIndex, const std::vector<std::shared_ptr<BonusGameSymbolVO>>& symbols);

    void startLevel() { currentLevel().start(); }
    void startNextLevel(std::string_view gameType);
    void disableSymbols(unsigned levelIndex) { level(levelIndex).disableSymbols(); }

    // Each is for a symbol of the current level, and its label is HTML.
    void showWinAnimation(unsigned symbolIndex, std::string_view label);
    void showLoseAnimation(unsigned symbolIndex, std::string_view label);
    void autoShowLoseAnimation(const BonusGameSymbolVO& symbol, std::string_view label);

private:
    LevelView& level(unsigned levelIndex) const { return *_levels.at(levelIndex - 1); }
    LevelView& currentLevel() const { return level(_currentLevelIndex); }

    void followPointer(SymbolClip& symbol);
    void pick(SymbolClip& symbol);
    void crossFade(LevelView& finished, LevelView& next);

    std::vector<std::shared_ptr<LevelView>> _levels;
    unsigned _currentLevelIndex = 1;
    std::shared_ptr<ClassDomain> _domain;
};

} // namespace vevizir::bonusgame
