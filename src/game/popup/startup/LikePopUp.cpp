/*
 * Opens a pop-up that works together with a like box on the hosting web page, which it shows and
 * hides by calling the page's functions. A guest gets no pop-up, and the promotion check is sent
 * instead. The hide event comes from the close button, or from the mediator once the page is
 * liked.
 */
#include "game/popup/startup/LikePopUp.h"

#include "device/Device.h"
#include "device/PageBridge.h"
#include "game/event/Events.h"
#include "game/model/game/GameModel.h"

namespace vevizir::popup {

namespace {

constexpr Millis INTRO_TIME = 1.5s;

void callPage(const std::string& function) {
    // Without a page bridge the call is simply dropped.
    if (const auto& page = device::Device::current().pageBridge) page->call(function);
}

} // namespace

void LikePopUpView::onCreationComplete() {
    dimStage();
    addChild(likePopUpDisplay);

    // The button stays hidden for the first 1.5 seconds and then appears together with the page's
    // box.
    likePopUpDisplay->closeBtn.visible = false;
    onClosingTap(likePopUpDisplay->closeBtn, [this] {
        callPage("hideLikeUsPopUpDiv");
        raise(hideEvent(ClientEvent::HIDE_LIKE_POPUP));
    });
    after(INTRO_TIME, [this] {
        likePopUpDisplay->closeBtn.visible = true;
        callPage("showLikeUsPopUpDiv");
    });
}

void LikePopUpMediator::onRegister() {
    relay(view, contextBus, {ClientEvent::HIDE_LIKE_POPUP});
    relayButtonSounds();
    moduleBus.on(SocialEvent::PAGE_LIKED, [this] { contextBus.send(view->hideEvent(ClientEvent::HIDE_LIKE_POPUP)); });
}

void ShowLikePopUpCommand::execute(const Event&) {
    if (game->isGuest) contextBus.send(ClientEvent::CHECK_NEW_PROMOTION);
    else show(std::make_shared<LikePopUpView>());
}

} // namespace vevizir::popup
