#pragma once

#include "engine/framework/Mediator.h"
#include "game/shop/collections/CollectionsView.h"
#include "game/shop/protocol/BuyService.h"

namespace vevizir::shop {

// Joins the collections screen to the inventory, the purchases and the player's balances.
class CollectionsMediator final : public Mediator<CollectionsView> {
    void onRegister() override;
    void onRemove() override;
    void followInventory();
    void followPurchases();
    void applyInventory(const ItemList& inventory);
    void applyPurchase(const Event& transaction);

    Inject<ShoppingModel> shopping{*this};
    Inject<UserModel> user{*this};
    Inject<DestinationModel> destinations{*this};
    Inject<IBuyService> buyService{*this};
};

} // namespace vevizir::shop
