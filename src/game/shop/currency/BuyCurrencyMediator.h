#pragma once

#include "engine/framework/Mediator.h"
#include "game/model/shopping/ShoppingModel.h"
#include "game/model/user/UserModel.h"
#include "game/shop/currency/BuyCurrencyView.h"

namespace vevizir::shop {

// Feeds a buy view its packages and the member card, and shows how a purchase is going.
class BuyCurrencyMediator : public Mediator<BuyCurrencyView> {
protected:
    Inject<ShoppingModel> shopping{*this};

private:
    // The model's list of the view's currency.
    virtual const CurrencyPackageList& packages() const = 0;

    void onRegister() override;
    void followPurchase();
    void showPackages();
    void requestPackages();

    Inject<UserModel> user{*this};
    Inject<GameModel> game{*this};
};

class BuyCoinsMediator final : public BuyCurrencyMediator {
    const CurrencyPackageList& packages() const override { return shopping->coinPackages(); }
};

class BuyTokensMediator final : public BuyCurrencyMediator {
    const CurrencyPackageList& packages() const override { return shopping->tokenPackages; }
};

} // namespace vevizir::shop
