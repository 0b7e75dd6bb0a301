#pragma once

#include "game/outcome/chain/ChainStep.h"

// The steps that close a spin.
namespace vevizir::outcome {

// Goes on to the next free spin or hands the controls back, then sees to badges and empty purses.
class CheckGameStatusCommand final : public ChainStep {
    void execute(const Event&) override;

    void scheduleNextSpin() const;
    void guideNewPlayer() const;
    void warnOfEmptyPurses() const;
};

// Gives the open destination the stars that a spin earned, and pays the prize for all five. When a spin's chain did not
// come this far, the next spin request runs it for that spin.
class CheckStarAwardsCommand final : public ChainStep {
    void execute(const Event& event) override;
};

} // namespace vevizir::outcome
