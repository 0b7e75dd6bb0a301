/*
 * Builds the purchase panel and, once its mediator registers, puts the coins or the tokens view
 * into it and gives that view its own mediator.
 */
#include "game/shop/currency/BuyCurrencyPopUp.h"

#include "engine/framework/MediatorMap.h"
#include "game/event/ClientEvent.h"

namespace vevizir::shop {
namespace {

constexpr Point LOADER_PLACE{480, 365};

} // namespace

BuyCurrencyPopUp::BuyCurrencyPopUp(bool tokensFirst) : showBuyTokensFirst(tokensFirst) {
    _loader->moveTo(LOADER_PLACE.x, LOADER_PLACE.y);
    hideLoader();
}

void BuyCurrencyPopUpMediator::onRegister() {
    view->showLoader();
    std::shared_ptr<IBuyCurrencyModule>& screen = view->buyCurrencyModule;
    if (view->showBuyTokensFirst) screen = view->add<BuyTokensView>();
    else screen = view->add<BuyCoinsView>();
    screen->setOwner(*view);
    mediatorMap().createMediator(*screen);

    // Sent after the view has its mediator, so that the packages this asks for find a listener.
    contextBus.send(ClientEvent::CONFIGURE_BUY_CURRENCY_MODULE_COMMANDS);
    view->hideLoader();
}

} // namespace vevizir::shop
