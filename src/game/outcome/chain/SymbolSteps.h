#pragma once

#include "game/model/bonusgame/BonusGameModel.h"
#include "game/outcome/chain/ChainStep.h"

// The steps for a spin's special symbols. A spin with both kinds plays the bonus game first.
namespace vevizir::outcome {

// Animates the bonus symbols, which leads to the announcement of the bonus game.
class CheckBonusCommand final : public ChainStep {
    Inject<BonusGameModel> bonusGame{*this};
    void execute(const Event&) override;
};

// Asks for the bonus game once it has been announced.
class ShowBonusGameCommand final : public ChainStep {
    void execute(const Event&) override;
};

// Animates the scatter symbols, which leads to the announcement of the free spins.
class CheckScatterCommand final : public ChainStep {
    void execute(const Event&) override;
};

} // namespace vevizir::outcome
