#pragma once

#include "engine/framework/Mediator.h"
#include "game/model/slot/SlotModel.h"
#include "game/model/user/UserModel.h"
#include "game/slot/welcome/WelcomeScreenHolder.h"

namespace vevizir::slot {

// Greets the player once the package is there: with the welcome screen on a first visit, with the sale on any other.
class WelcomeScreenMediator final : public Mediator<WelcomeScreenHolder> {
    void onRegister() override;
    void relayForTheVisit();
    void welcome(const ClassDomain& domain);
    void offerSaleLater();

    Inject<SlotModel> slot{*this};
    Inject<UserModel> user{*this};
};

} // namespace vevizir::slot
