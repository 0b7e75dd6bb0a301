#pragma once

#include "engine/framework/Mediator.h"
#include "game/kit/PopUpCommands.h"
#include "game/model/shopping/ShoppingModel.h"
#include "game/shop/ShopScreen.h"

namespace vevizir::shop {

class CollectionsView;

// The panel of the collections screen.
class ShoppingPopUp final : public ShopPanel {
public:
    explicit ShoppingPopUp(ShoppingType kind) : shoppingType(kind) {}

    const ShoppingType shoppingType;
    bool hideNavigation = false;
    std::shared_ptr<CollectionsView> shoppingModule;
};

// Puts the screen into the panel, and sees that it gets an inventory.
class ShoppingPopUpMediator final : public Mediator<ShoppingPopUp> {
    Inject<ShoppingModel> shopping{*this};

    void onRegister() override;
};

class ShowCollectionsPopUpCommand final : public PopUpCommand {
    void execute(const Event& event) override;
};

} // namespace vevizir::shop
