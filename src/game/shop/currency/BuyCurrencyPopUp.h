#pragma once

#include "engine/framework/Mediator.h"
#include "game/kit/Loaders.h"
#include "game/kit/PopUpCommands.h"
#include "game/shop/currency/BuyCurrencyView.h"

namespace vevizir::shop {

// The panel in which coins or tokens are bought.
class BuyCurrencyPopUp final : public ShopPanel {
public:
    explicit BuyCurrencyPopUp(bool showBuyTokensFirst = false);

    void showLoader() { _loader->visible = true; }
    void hideLoader() { _loader->visible = false; }

    const bool showBuyTokensFirst;
    std::shared_ptr<IBuyCurrencyModule> buyCurrencyModule;

private:
    std::shared_ptr<SpinLoader> _loader = add<SpinLoader>();
};

// Puts the coins view or the tokens view into the panel.
class BuyCurrencyPopUpMediator final : public Mediator<BuyCurrencyPopUp> {
    void onRegister() override;
};

using ShowBuyCoinsPopUpCommand = ShowPopUp<BuyCurrencyPopUp>;

class ShowBuyTokensPopUpCommand final : public PopUpCommand {
    void execute(const Event&) override { show(std::make_shared<BuyCurrencyPopUp>(true)); }
};

} // namespace vevizir::shop
