#pragma once

#include "engine/framework/Mediator.h"
#include "game/model/destination/DestinationModel.h"
#include "game/model/shopping/ShoppingModel.h"
#include "game/model/user/UserModel.h"
#include "game/shop/boosters/GameshopView.h"

namespace vevizir::shop {

// Fills the booster bar, keeps its counts current and lets the slot lock and hide it.
class GameshopMediator final : public Mediator<GameshopView> {
    void onRegister() override;
    void followInventory();
    void followSlot();
    void followOwnedBoosters();

    bool holdsInventory() const { return shopping->gameInventory && view->shoppingType == ShoppingType::GAME; }
    void fill(const ItemList& items);
    void fillAndAnnounce(const ItemList& items);
    void enableItemsSoon();

    Inject<ShoppingModel> shopping{*this};
    Inject<UserModel> user{*this};
    Inject<DestinationModel> destinations{*this};
};

} // namespace vevizir::shop
