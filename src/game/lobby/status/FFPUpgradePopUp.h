#pragma once

#include "game/kit/Buttons.h"
#include "game/kit/FilterApplicator.h"
#include "game/kit/FrequentFlyerCard.h"
#include "game/kit/Membership.h"
#include "game/kit/PopUpCommands.h"
#include "game/kit/PopUpView.h"

// A new frequent-flyer status, and the pop-up that congratulates on it.
namespace vevizir::lobby {

// Keeps the player's miles to the next status, and the status itself, in step with every announcement.
class UpdateFrequentFlyerStatusCommand final : public Command {
    Inject<UserModel> user{*this};
    void execute(const Event& event) override;
};

class ShowFrequentFlyerUpdatePopUpCommand final : public PopUpCommand {
    void execute(const Event&) override;
};

class FFPUpgradePopUpDisplay final : public Clip {
public:
    FFPUpgradePopUpDisplay() : Clip("FFPUpgradePopUpDisplay") {}

    FrequentFlyerCard& frequentFlyerCard = bind<FrequentFlyerCard>("frequentFlyerCard");
    FilteredText memberTitleTxt{field("memberTitleTxt")};
    FilteredText memberDescriptionTxt{field("memberDescriptionTxt")};
    FilteredText statusBenefitsTxt{field("statusBenefitsTxt")};
    FilteredText statusActivePeriodTxt{field("statusActivePeriodTxt")};
    ShareCheckBox& shareCheckBox = bind<ShareCheckBox>("shareCheckBox");
    Clip& shareCheckBoxBkg = part("shareCheckBoxBkg");
    ShareButton& shareBtn = bind<ShareButton>("shareBtn");
    SmallCloseButton& smallCloseBtn = bind<SmallCloseButton>("smallCloseBtn");
};

class FFPUpgradePopUpView final : public PopUpView {
public:
    void setData(const Membership& membership);
    // For good; the share button then only closes.
    void hideShareChkbox();
    void close();

private:
    void onCreationComplete() override;
    void onShareClick();

    std::shared_ptr<FFPUpgradePopUpDisplay> _display = add<FFPUpgradePopUpDisplay>();
    std::string _status;
    std::string _shareArtLocation;
};

class FFPUpgradePopUpMediator final : public PopUpMediator<FFPUpgradePopUpView> {
    Inject<UserModel> user{*this};
    Inject<GameModel> game{*this};

    void onRegister() override;
};

} // namespace vevizir::lobby
