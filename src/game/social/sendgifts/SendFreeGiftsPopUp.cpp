#include "game/social/sendgifts/SendFreeGiftsPopUp.h"

#include "engine/display/DisplayEvents.h"
#include "engine/framework/MediatorMap.h"
#include "game/event/ClientEvent.h"
#include "game/event/Keys.h"
#include "game/model/friend/FriendModel.h"
#include "game/model/game/GameModel.h"

namespace vevizir::social {

namespace {
constexpr Point LOADER_POSITION{470, 310};
}

void SendFreeGiftsPopUp::showLoader(SendFreeGiftsView& view) {
    view.sendFreeGiftsDisplay->addChild(_spinLoader);
    _spinLoader->moveTo(LOADER_POSITION.x, LOADER_POSITION.y);
}

void SendFreeGiftsPopUpMediator::onRegister() {
    contextBus.on(ClientEvent::FREE_GIFT_POSTED, [this] { close(); });
    contextBus.on(ClientEvent::FRIENDS_LIST_READY, [this] { view->hideLoader(); });

    const auto sendFreeGiftsView = view->add<SendFreeGiftsView>(view->selectedUserFbId);
    sendFreeGiftsView->setOwner(*view);
    listen(*sendFreeGiftsView->closeButton, PointerEvent::CLICK, [this] {
        close();
        if (view->showCurrencySaleAfterClosing) {
            moduleBus.send(ClientEvent::SHOW_CURRENCY_SALE_POPUP, {key::isLevelUpSale = false});
        }
    });
    if (!friends->friends()) view->showLoader(*sendFreeGiftsView);
    mediatorMap().createMediator(*sendFreeGiftsView);
}

void SendFreeGiftsPopUpMediator::close() {
    contextBus.send(view->hideEvent(ClientEvent::HIDE_SEND_FREE_GIFTS_POPUP));
}

void ShowSendFreeGiftsPopUpCommand::execute(const Event& event) {
    if (game->isGuest) return;
    show(std::make_shared<SendFreeGiftsPopUp>(event.get(key::selectedUserFbId),
                                              event.get(key::showCurrencySaleAfterClosing)));
}

} // namespace vevizir::social
