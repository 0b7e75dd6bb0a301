/*
 * Hosts the booster bar or the collections screen, depending on the kind of shop. setShoppingType
 * picks a state object, and onCreationComplete has that state build its display, so the kind must
 * be set before then. The show methods switch between what was built, and the mediator passes bus
 * events on to the module's notice and to the collections.
 */
#include "game/shop/ShoppingModule.h"

#include "game/event/Events.h"
#include "game/model/destination/DestinationVO.h"
#include "game/shop/boosters/GameshopView.h"
#include "game/shop/collections/CollectionsView.h"

namespace vevizir::shop {
namespace {

constexpr double GAMESHOP_TOP = 65;
constexpr double NOTIFIER_LEFT = -10;

// Good and bad ends of a wait stand together here, since each of them takes the notice away.
constexpr EventType NOTICE_ENDERS[] = {
    ShoppingEvent::COLLECTION_SHOP_READY, ShoppingEvent::SHOPPING_ERROR, ClientEvent::HIDE_INSUFFICIENT_TOKENS_POP_UP,
    ClientEvent::HTTP_REQUEST_ERROR,      ClientEvent::SOCIAL_API_ERROR, SocialEvent::SOCIAL_WINDOW_CLOSED_BY_USER,
};

} // namespace

void GameshopState::initializeState() {
    _module.createGameshopDisplay();
}

void GiftshopState::initializeState() {
    _module.createGiftshopDisplay();
    // Within a pop-up the first view is not chosen here; showAsPopUp must therefore be set before
    // creation completes.
    if (!_module.showAsPopUp) _module.showInitialView();
}

void ShoppingModule::setShoppingType(ShoppingType kind) {
    _shoppingType = kind;
    // A kind other than these two makes no state, and a module without a state does not get past
    // the require in onCreationComplete.
    if (kind == ShoppingType::GAME) _state = std::make_unique<GameshopState>(*this);
    else if (kind == ShoppingType::COLLECTION) _state = std::make_unique<GiftshopState>(*this);
}

void ShoppingModule::onCreationComplete() {
    require(_state.get(), "the kind of the shop").initializeState();
    // Added after the display, so that the notice lies on top of it.
    _notifier = add<ProcessNotifier>();
    _notifier->x = NOTIFIER_LEFT;
}

void ShoppingModule::createGameshopDisplay() {
    gameshopView = add<GameshopView>();
    gameshopView->y = GAMESHOP_TOP;
}

void ShoppingModule::createGiftshopDisplay() {
    collectionsShopView = add<CollectionsView>();
    // The owner is dereferenced at once, so a collections module needs its panel owner before
    // creation completes.
    collectionsShopView->setOwner(*panelOwner());
}

void ShoppingModule::showGiftshop(const DestinationVO* destination) {
    hideDisplays();
    CollectionsView& collections = require(collectionsShopView, "the collections screen");
    collections.visible = true;
    // With a null destination the screen is shown with its selection left as it was.
    if (destination) collections.setSelectedCollection(destination->id);
}

void ShoppingModule::showGameshop() {
    hideDisplays();
    require(gameshopView, "the booster bar").showBoosters();
}

// A module builds the display of its own kind only, hence the null checks. The bar is told to hide
// its boosters, while the collections screen is made invisible as a whole.
void ShoppingModule::hideDisplays() {
    if (gameshopView) gameshopView->hideBoosters();
    if (collectionsShopView) collectionsShopView->visible = false;
}

void ShoppingModule::unlockDestination() {
    if (collectionsShopView) collectionsShopView->unlockDestination();
}

void ShoppingModule::showProcessNotifier(std::string_view text) {
    require(_notifier, "the shop's notice").show(text);
}

void ShoppingModule::hideProcessNotifier(std::string_view text, bool fade) {
    // With no notice showing, the call ends here and a pop-up stays open.
    if (!_notifier || !_notifier->visible) return;
    _notifier->hide(text, fade, [this] {
        // Raised from the notice's callback, so that a pop-up is asked to close only after its
        // notice has been dealt with.
        if (showAsPopUp) raise(hideEvent(ClientEvent::HIDE_GIFT_SHOP_POPUP));
    });
}

void ShoppingModuleMediator::onRegister() {
    for (const EventType& type : NOTICE_ENDERS) moduleBus.on(type, [this] { view->hideProcessNotifier("", false); });
    moduleBus.on(ClientEvent::DESTINATION_UNLOCKED, [this] { view->unlockDestination(); });
}

} // namespace vevizir::shop
