/*
 * Feeds the ranking view from the models. On opening, it shows what the models already hold and
 * requests the top hundred if that is missing. Later data events serve only as signals: their
 * handlers read the models again and pass the lists on with the player's own id, which marks the
 * player's row.
 */
#include "game/social/leaderboard/LeaderboardPopUp.h"

#include "engine/framework/MediatorMap.h"
#include "game/event/ClientEvent.h"
#include "game/event/FeatureEvents.h"
#include "game/model/friend/FriendModel.h"
#include "game/model/friend/LeaderboardModel.h"
#include "game/model/game/GameModel.h"
#include "game/model/user/UserModel.h"

namespace vevizir::social {

void LeaderboardPopUpMediator::onRegister() {
    view->leaderboardView = view->add<LeaderboardView>();
    view->leaderboardView->setOwner(*view);
    mediatorMap().createMediator(*view->leaderboardView);
}

void LeaderboardMediator::onRegister() {
    view->showLoader();

    relayButtonSounds();
    relay(view, moduleBus, {ClientEvent::HIDE_LEADERBOARD_POPUP, ClientEvent::SHOW_SEND_FREE_GIFTS_POPUP});
    relay(view, contextBus, {ClientEvent::REQUEST_LEADERBOARD_DATA});

    contextBus.on(ClientEvent::LEADERBOARD_DATA_RECEIVED, [this] {
        showTop100();
        contextBus.send(ClientEvent::LEADERBOARD_SECTION_READY);
    });
    moduleBus.on(FriendsLeaderboardEvent::FRIENDS_LEADERBOARD_DATA_RECEIVED, [this] { showFriends(); });
    contextBus.on(ClientEvent::GIFTED_FB_USERS_RECEIVED, [this] { showFriends(); });
    // Marks the gifted rows in place instead of calling showFriends, which would rebuild the list
    // and scroll it back to the top.
    contextBus.on(ClientEvent::FREE_GIFT_POSTED, [this] {
        view->friendsLeaderboardDisplay->giftedFriends = friends->giftedFbUserIds;
        view->friendsLeaderboardDisplay->updateGiftedFriends();
    });

    // Without a stored ranking the spinner stays until LEADERBOARD_DATA_RECEIVED arrives;
    // otherwise setTop100 hides it at once.
    if (rankings->leaderboard().empty()) contextBus.send(ClientEvent::REQUEST_LEADERBOARD_DATA);
    else showTop100();
    view->setRecentWinners(rankings->recentWinners);

    if (game->isGuest) view->hideTabs();
    else showFriends();
}

void LeaderboardMediator::showTop100() {
    view->setTop100(rankings->leaderboard(), user->id);
}

// An empty ranking leaves the rows as they are.
void LeaderboardMediator::showFriends() {
    const PlayerList& players = friends->friendsPlayingGame();
    if (!players.empty()) view->setFriendsLeaderboard(players, user->id);
}

} // namespace vevizir::social
