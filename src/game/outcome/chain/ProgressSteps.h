#pragma once

#include "game/outcome/chain/ChainStep.h"

// The chain's first steps: what the spin did for the player's status, level and destinations.
namespace vevizir::outcome {

// Shows a new frequent-flyer status, which the player's record already holds.
class CheckFFPUpgradeCommand final : public ChainStep {
    void execute(const Event&) override;
};

// Raises the player to the level that the spin reached.
class CheckNewLevelCommand final : public ChainStep {
    void execute(const Event&) override;
};

// Offers the level-up sale, unless a new destination is about to be presented instead.
class ShowLevelUpSalePopUpCommand final : public ChainStep {
    void execute(const Event&) override;
};

// Presents a destination that the spin unlocked.
class CheckUnlockedDestinationCommand final : public ChainStep {
    void execute(const Event& event) override;
};

} // namespace vevizir::outcome
