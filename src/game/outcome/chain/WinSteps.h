#pragma once

#include "game/outcome/chain/ChainStep.h"

// The steps that celebrate and pay a spin's winning lines.
namespace vevizir::outcome {

// Sends a spin without a winning line past the win pop-ups and the pay-line cycle.
class CheckSpinResultsCommand final : public ChainStep {
    void execute(const Event&) override;
};

// Picks at most one win pop-up, and adds the booster overlay when a booster multiplied the win.
class CheckWinTypeCommand final : public ChainStep {
    void execute(const Event&) override;

    // Whether the win was worth one.
    bool showWinPopUp() const;
};

// Starts the cycle of winning lines, and brings in the server's balances.
class StartPaylineAnimationsCommand final : public ChainStep {
    void execute(const Event&) override;
};

// Sums up a series of free spins that has just ended, if it was long enough and won something.
class CheckFreeSpinResultsCommand final : public ChainStep {
    void execute(const Event&) override;
};

} // namespace vevizir::outcome
