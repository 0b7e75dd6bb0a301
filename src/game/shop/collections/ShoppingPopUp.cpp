/*
 * Opens the collections pop-up and fills it: the command creates the panel from the event, and the
 * panel's mediator builds the screen inside it and supplies the inventory.
 */
#include "game/shop/collections/ShoppingPopUp.h"

#include "engine/framework/MediatorMap.h"
#include "game/event/Events.h"
#include "game/shop/collections/CollectionsView.h"

namespace vevizir::shop {

void ShoppingPopUpMediator::onRegister() {
    view->shoppingModule = view->add<CollectionsView>();
    CollectionsView& screen = *view->shoppingModule;
    screen.setHideNavigation(view->hideNavigation);
    screen.setOwner(*view);
    // The screen's mediator listens for the inventory event, so it has to be created before that
    // is sent.
    mediatorMap().createMediator(screen);

    const std::optional<ItemList>& held = shopping->collectionsInventory;
    // An empty inventory is requested again, like one that was never received.
    if (held && !held->empty()) {
        contextBus.send(ShoppingEvent::COLLECTIONSHOP_INVENTORY_DATA_RECEIVED, {key::inventory = *held});
    } else {
        contextBus.send(ShoppingEvent::REQUEST_SHOPPING_INVENTORY_DATA, {key::shoppingType = ShoppingType::COLLECTION});
    }
}

void ShowCollectionsPopUpCommand::execute(const Event& event) {
    const auto popUp = std::make_shared<ShoppingPopUp>(event[key::shoppingType]);
    // Set before show, because the panel's mediator reads it when it registers.
    popUp->hideNavigation = event.get(key::hideNavigation);
    show(popUp);
}

} // namespace vevizir::shop
