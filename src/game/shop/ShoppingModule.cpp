#include "game/shop/ShoppingModule.h"

#include "game/shop/boosters/GameshopView.h"

namespace vevizir::shop {
namespace {

constexpr double GAMESHOP_TOP = 65;

} // namespace

void ShoppingModule::onCreationComplete() {
    if (shoppingType != ShoppingType::GAME) return;
    gameshopView = add<GameshopView>();
    gameshopView->y = GAMESHOP_TOP;
}

} // namespace vevizir::shop
