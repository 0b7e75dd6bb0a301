#pragma once

#include "engine/framework/Mediator.h"
#include "game/bonusgame/levels/LevelsHolder.h"

namespace vevizir::bonusgame {

// Passes the picks on, shows what comes of them, and at a level's end reveals the symbols that were not picked.
class LevelsHolderMediator final : public Mediator<LevelsHolder> {
    void onRegister() override;
    void endLevel(unsigned levelIndex);
    void revealSymbols(unsigned levelIndex);
    const BonusGameLevelVO& level(unsigned levelIndex) const;

    Inject<BonusGameModel> bonusGame{*this};
};

} // namespace vevizir::bonusgame
