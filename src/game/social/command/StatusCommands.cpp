/*
 * Three independent commands: one sets a flag on the user model, one reports that loading is done,
 * and one picks a pop-up to suggest. The second also sends sample stories over the context bus
 * when the player's id is among the test accounts.
 */
#include "game/social/command/StatusCommands.h"

#include "game/event/ClientEvent.h"
#include "game/event/Keys.h"
#include "game/event/SocialEvent.h"
#include "game/model/friend/FriendModel.h"
#include "game/model/game/GameModel.h"
#include "game/model/game/Settings.h"
#include "game/model/user/UserModel.h"

#include <algorithm>

namespace vevizir::social {

namespace {

constexpr int SAMPLE_DESTINATIONS = 9;

// Each amount is multiplied by the destination's id, so that the samples can be told apart.
constexpr double SAMPLE_FREE_SPINS = 5;
// For destination 3 the jackpot sample says 6750 coins, and the free spin sample 15 spins.
constexpr std::pair<const char*, double> SAMPLE_WINS[] = {
    {"jackpot", 2250}, {"five_in_a_row", 1350}, {"mega_win", 350}, {"big_win", 150}};

} // namespace

void GrantPublishPermissionCommand::execute(const Event&) {
    user->grantedPublishPermission = true;
}

void SetDoneLoadingCommand::execute(const Event&) {
    social->setDoneLoading();

    // An empty id leaves first, so it can never match an entry of the list.
    if (user->fbId.empty() || std::ranges::count(settings->testAccountIds, user->fbId) == 0) return;
    for (int id = 1; id <= SAMPLE_DESTINATIONS; ++id) postSampleStories(id);
}

void SetDoneLoadingCommand::postSampleStories(int destinationId) const {
    const auto story = [&](const char* type) {
        return Event(SocialEvent::POST_FB_ACTION, {key::destinationId = destinationId, key::fbObjectType = type});
    };
    // Six events for each destination, which makes 54 for one test account.
    contextBus.send(story("bonus_game"));
    contextBus.send(story("free_spin").with({key::freeSpins = SAMPLE_FREE_SPINS * destinationId}));
    for (const auto& [type, coins] : SAMPLE_WINS)
        contextBus.send(story(type).with({key::coins = coins * destinationId}));
}

void ShowInviteFriendsChallengePopUpCommand::execute(const Event& event) {
    if (game->isGuest || event.get(key::selectedDestination)) return;

    // Gifts come first: invitations are suggested only once `allFriendsGifted` is set, and one
    // event opens at most one pop-up.
    if (!friends->allFriendsGifted) {
        moduleBus.send(ClientEvent::SHOW_SEND_FREE_GIFTS_POPUP, {key::showCurrencySaleAfterClosing = true});
    } else if (!friends->allFriendsInvited) {
        moduleBus.send(ClientEvent::SHOW_INVITE_FRIENDS_POPUP);
    }
}

} // namespace vevizir::social
