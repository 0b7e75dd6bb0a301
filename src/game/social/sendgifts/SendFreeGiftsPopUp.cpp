#include "game/social/sendgifts/SendFreeGiftsPopUp.h"

#include "engine/display/DisplayEvents.h"
#include "engine/framework/MediatorMap.h"
#include "game/event/ClientEvent.h"
#include "game/event/Keys.h"
#include "game/model/friend/FriendModel.h"
#include "game/model/game/GameModel.h"

namespace vevizir::social {

namespace {
// In the view's own units: between the two gifts, in the middle of the stage once the view is scaled.
constexpr Point LOADER_POSITION{480, 310};
} // namespace

void SendFreeGiftsPopUp::showLoader(SendFreeGiftsView& view) {
    view.addChildAt(_spinLoader, 0);
    _spinLoader->moveTo(LOADER_POSITION.x, LOADER_POSITION.y);
    _spinLoader->visible = true;
}

void SendFreeGiftsPopUpMediator::onRegister() {
    contextBus.on(ClientEvent::FREE_GIFT_POSTED, [this] { close(); });

    const auto sendFreeGiftsView = view->add<SendFreeGiftsView>(view->selectedUserFbId);
    sendFreeGiftsView->setOwner(*view);
    listen(*sendFreeGiftsView->closeButton, PointerEvent::CLICK, [this] {
        close();
        if (view->showCurrencySaleAfterClosing) {
            moduleBus.send(ClientEvent::SHOW_CURRENCY_SALE_POPUP, {key::isLevelUpSale = false});
        }
    });
    view->showLoader(*sendFreeGiftsView);
    mediatorMap().createMediator(*sendFreeGiftsView);

    // The friends are shown once a gift has been chosen; with a friend chosen beforehand, never.
    contextBus.on(ClientEvent::FRIENDS_LIST_READY, [this] { view->hideLoader(); });
    if (friends->friends()) view->hideLoader();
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
