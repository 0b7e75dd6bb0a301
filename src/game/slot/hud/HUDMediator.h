#pragma once

#include "engine/framework/Mediator.h"
#include "game/model/destination/DestinationModel.h"
#include "game/model/slot/SlotModel.h"
#include "game/model/user/UserModel.h"
#include "game/slot/hud/HUDHolder.h"

namespace vevizir::slot {

// Feeds the control bar its figures, and decides when its buttons are locked.
class HUDMediator final : public Mediator<HUDHolder> {
    void onRegister() override;
    void listenForSetUp();
    void listenForFigures();
    void listenForSpins();
    void listenForStars();

    void onStartSpin();
    void onSpinOver(bool mayPlayOn);

    Inject<SlotModel> slot{*this};
    Inject<UserModel> user{*this};
    Inject<DestinationModel> destinations{*this};
};

} // namespace vevizir::slot
