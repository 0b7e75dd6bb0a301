/*
 * Puts the friend picker into its panel and keeps a spinner over it until friends are loaded or
 * the list is ready. A posted invitation closes the panel.
 */
#include "game/social/invite/InviteFriendsPopUp.h"

#include "engine/display/Stage.h"
#include "engine/framework/MediatorMap.h"
#include "game/event/ClientEvent.h"
#include "game/event/SocialEvent.h"
#include "game/model/game/GameModel.h"

namespace vevizir::social {

void InviteFriendsPopUp::showLoader() {
    addChild(_spinLoader);
    _spinLoader->moveTo(Stage::WIDTH / 2.0, Stage::HEIGHT / 2.0);
}

void InviteFriendsPopUpMediator::onRegister() {
    moduleBus.on(SocialEvent::FRIENDS_LOADED, [this] { view->hideLoader(); });
    contextBus.on(ClientEvent::FRIENDS_LIST_READY, [this] { view->hideLoader(); });
    contextBus.on(ClientEvent::INVITATION_POSTED,
                  [this] { contextBus.send(view->hideEvent(ClientEvent::HIDE_INVITE_FRIENDS_POPUP)); });

    const auto inviteFriendsView = view->add<InviteFriendsView>();
    inviteFriendsView->setOwner(*view);
    // Comes before the picker's mediator is created, because that mediator requests its data while
    // registering and an early answer must find the spinner there to hide.
    view->showLoader();
    mediatorMap().createMediator(*inviteFriendsView);
}

void ShowInviteFriendsPopUpCommand::execute(const Event&) {
    if (!game->isGuest) show(std::make_shared<InviteFriendsPopUp>());
}

} // namespace vevizir::social
