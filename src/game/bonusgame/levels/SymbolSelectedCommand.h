#pragma once

#include "engine/display/ClassDomain.h"
#include "engine/framework/Command.h"
#include "game/model/bonusgame/BonusGameModel.h"

namespace vevizir::bonusgame {

// The rules of a pick: scores it, has it shown, and after a level's last pick moves on to the next level or to the
// results. It stays for its timers, which end when the game is unloaded.
class SymbolSelectedCommand final : public Command {
    void execute(const Event& event) override;
    void win(const BonusGameSymbolVO& symbol);
    void lose(const BonusGameSymbolVO& symbol, const BonusGameLevelVO& level);
    void showNextLevel();
    void showResults();

    unsigned totalLevels() const { return static_cast<unsigned>(bonusGame->levels().size()); }
    bool onLastLevel() const { return bonusGame->currentLevelIndex() == totalLevels(); }

    Inject<BonusGameModel> bonusGame{*this};
    std::shared_ptr<ClassDomain> _domain;
};

} // namespace vevizir::bonusgame
