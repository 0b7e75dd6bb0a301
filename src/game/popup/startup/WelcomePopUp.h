#pragma once

#include "engine/display/Clip.h"
#include "game/kit/PopUpCommands.h"
#include "game/kit/PopUpView.h"

namespace vevizir::inline model {
class UserModel;
}

namespace vevizir::popup {

class WelcomePopUpDisplay final : public Clip {
public:
    WelcomePopUpDisplay() : Clip("WelcomePopUpDisplay") {}

    // Counts up to this figure.
    void setCoinBonus(double coins);

    TextField& coinBonusTxt = field("coinsAnimMc/coinBonusTxt");
    double currentCoins = 0;
};

// Greets a new player and counts up the coins that they start with. It takes no input.
class WelcomePopUpView final : public PopUpView {
public:
    void setBonuses(double coins) { _coins = coins; }

    const std::shared_ptr<WelcomePopUpDisplay> welcomePopUpDisplay = std::make_shared<WelcomePopUpDisplay>();

private:
    void onCreationComplete() override;

    double _coins = 0;
};

// Closes the greeting after a while, and then starts the lobby's tutorial.
class WelcomePopUpMediator final : public Mediator<WelcomePopUpView> {
    Inject<UserModel> user{*this};

    void onRegister() override;
};

using ShowWelcomePopUpCommand = ShowPopUp<WelcomePopUpView>;

} // namespace vevizir::popup
