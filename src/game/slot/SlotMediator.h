#pragma once

#include "engine/framework/Mediator.h"
#include "game/slot/Slot.h"

namespace vevizir::slot {

// Starts the load chain once the slot's layers stand, and shows and hides its overlays.
class SlotMediator final : public Mediator<Slot> {
    void onRegister() override;
    void listenForOverlays();
    void enableBoosters(bool enable);
};

} // namespace vevizir::slot
