#pragma once

#include "engine/framework/Mediator.h"
#include "game/model/slot/SlotModel.h"
#include "game/slot/lines/BetLinesHolder.h"

namespace vevizir::slot {

// Keeps the pay lines in step with the bet and with the course of a spin.
class BetLinesMediator final : public Mediator<BetLinesHolder> {
    void onRegister() override;
    void unlockUnlessRepeating();

    Inject<SlotModel> slot{*this};
};

} // namespace vevizir::slot
