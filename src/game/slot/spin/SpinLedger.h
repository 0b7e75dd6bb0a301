#pragma once

#include "game/model/destination/DestinationModel.h"
#include "game/model/shopping/ShoppingModel.h"
#include "game/model/user/BalanceBook.h"
#include "game/slot/spin/SpinDataParser.h"

namespace vevizir::slot {

// USER_FREQUENT_FLYER_STATUS_UPDATED, with the status as the model holds it.
Event frequentFlyerStatusEvent(const UserModel& user);

// Writes what a spin has brought into the shell's models, each change with its event and none with a pop-up.
class SpinLedger final : public Actor {
public:
    // What need not wait for the reels: experience, the booster used, a sale and the frequent-flyer status.
    void enterProgress(const SpinData& spin);

    // The last answer may come when the next visit has made spins of its own.
    void endVisit() { _lastSpin = balances->spin(); }
    // These stand in for the spin's outcome when the player has left before it was shown.
    void enterWinnings(const SpinResultVO& result);
    void enterAwards(const SpinResultVO& result);

private:
    void onInjected() override { _destination = destinations->selectedDestination; }

    void enterStatus(const FrequentFlyerStatusData& status);

    Inject<UserModel> user{*this};
    Inject<BalanceBook> balances{*this};
    Inject<ShoppingModel> shopping{*this};
    Inject<DestinationModel> destinations{*this};
    BalanceBook::Moment _lastSpin;
    std::shared_ptr<DestinationVO> _destination; // of the visit, which the model forgets when the slot closes
};

} // namespace vevizir::slot
