#pragma once

#include "engine/framework/Mediator.h"
#include "game/service/sound/SoundModel.h"
#include "game/slot/reels/ReelsHolder.h"

namespace vevizir::slot {

// Builds the reels for the load chain, runs them for each spin and animates the symbols that win.
class ReelsMediator final : public Mediator<ReelsHolder> {
    void onRegister() override;
    void listenForSetUp();
    void listenForPlay();
    void relayFromView();

    const SpinResultVO& result() const { return require(slot->spinResult(), "the spin result"); }

    Inject<SlotModel> slot{*this};
    Inject<ReelModel> strips{*this};
    Inject<SoundModel> sounds{*this};
};

} // namespace vevizir::slot
