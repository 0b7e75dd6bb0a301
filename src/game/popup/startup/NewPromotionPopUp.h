#pragma once

#include "game/kit/Buttons.h"
#include "game/kit/PopUpCommands.h"
#include "game/kit/PopUpView.h"
#include "game/model/offer/PromotionVO.h"

#include <optional>

namespace vevizir::inline model {
class UserModel;
}

namespace vevizir::popup {

class NewPromotionPopUpDisplay final : public Clip {
public:
    NewPromotionPopUpDisplay() : Clip("NewPromotionPopUpDisplay") {}

    TextField& bonusAmountTxt = field("bonusAmountTxt");
    TextField& bonusTypeTxt = field("bonusTypeTxt");
    VTButton& closeBtn = bind<SmallCloseButton>("closeBtn");
    VTButton& okBtn = bind<HoverButton>("okBtn");
};

// Counts up what a promotion has granted: its coins, or else its tokens, or else its miles.
class NewPromotionPopUpView final : public PopUpView {
public:
    void setData(const PromotionVO& promotion);

    const std::shared_ptr<NewPromotionPopUpDisplay> newPromotionPopUpDisplay =
        std::make_shared<NewPromotionPopUpDisplay>();

private:
    void onCreationComplete() override;
    void showBonus(const PromotionVO& promotion);
    void countUp(std::string_view kind, int amount);

    std::optional<PromotionVO> _promotion;
    double _currentCoins = 0; // or tokens, or miles
};

class NewPromotionPopUpMediator final : public PopUpMediator<NewPromotionPopUpView> {
    void onRegister() override;
};

// Also has the profile bar count up by the bonus, which the balances already include.
class ShowNewPromotionPopUpCommand final : public PopUpCommand {
    Inject<UserModel> user{*this};

    void execute(const Event&) override;
};

} // namespace vevizir::popup
