#pragma once

#include "engine/core/Failure.h"
#include "game/kit/PopUpCommands.h"
#include "game/model/destination/DestinationModel.h"
#include "game/model/slot/SlotModel.h"
#include "game/model/user/BalanceBook.h"

namespace vevizir::outcome {

// One link of the chain that follows a spin. The chain has no object of its own: a step either sends the next step's
// event at once, or starts a pop-up or an animation whose end does. OutcomeWiring.cpp lists the links in their order.
class ChainStep : public PopUpCommand {
protected:
    Inject<SlotModel> slot{*this};
    Inject<UserModel> user{*this};
    Inject<BalanceBook> balances{*this};
    Inject<DestinationModel> destinations{*this};

    // The last spin's; fails before the first.
    const SpinResultVO& result() const { return require(slot->spinResult(), "the spin result"); }
    DestinationVO& destination() const { return require(destinations->selectedDestination, "the open destination"); }

    bool hasBonusOrScatter() const { return !result().bonus.empty() || !result().scatter.empty(); }
    void stopAutoSpinOnBonusOrScatter() const;

    // Tells the social network of something won in the open destination.
    void postStory(std::string objectType, std::initializer_list<PayloadEntry> details = {}) const;
};

} // namespace vevizir::outcome
