/*
 * Joins two things that may arrive in either order: lists of friends and players, and the ids of
 * those gifted or invited today. Ids accumulate without duplicates, and the marking passes set a
 * flag on each record whose `fbId` is among them. Storing a list runs the passes that concern it,
 * whereas adding ids runs none, so the matching update has to follow.
 */
#include "game/model/friend/FriendModel.h"

#include <algorithm>

namespace vevizir::inline model {

namespace {

using Ids = std::vector<std::string>;

bool holds(const Ids& ids, const std::string& id) {
    return std::ranges::find(ids, id) != ids.end();
}

// Searches the list as it grows, so an id repeated within `added` still goes in once: {a} with {b,
// a, b} added becomes {a, b}.
void addMissing(Ids& held, const Ids& added) {
    for (const std::string& id : added) {
        if (!holds(held, id)) held.push_back(id);
    }
}

// Raises the flag and leaves the other records as they are, so a pass can be repeated at will. The
// entries must not be null.
template <typename Person>
void mark(const std::vector<std::shared_ptr<Person>>& people, bool Person::*flag, const Ids& ids) {
    for (const auto& person : people) {
        if (holds(ids, person->fbId)) (*person).*flag = true;
    }
}

} // namespace

void FriendModel::setFriends(FriendList list) {
    // Makes a new list object each time: whoever still holds the pointer from an earlier
    // `friends()` keeps the old list, and removals from it no longer show here.
    _friends = std::make_shared<FriendList>(std::move(list));
    updateGiftedUsers();
    updateInvitedUsers();
}

void FriendModel::setFriendsPlayingGame(PlayerList list) {
    _friendsPlayingGame = std::move(list);
    _friendsPlayingGameLoaded = true;
    updateGiftedUsers();
}

unsigned FriendModel::addfriendPlayingGame(std::shared_ptr<PlayerVO> player) {
    _friendsPlayingGame.push_back(std::move(player));
    return static_cast<unsigned>(_friendsPlayingGame.size());
}

void FriendModel::addGiftedFbUserIds(const Ids& ids) {
    addMissing(giftedFbUserIds, ids);
}

void FriendModel::addInvitedFbUserIds(const Ids& ids) {
    addMissing(invitedFbUserIds, ids);
}

void FriendModel::updateGiftedUsers() {
    mark(_friendsPlayingGame, &PlayerVO::giftedToday, giftedFbUserIds);
    if (_friends) mark(*_friends, &FriendVO::giftedToday, giftedFbUserIds);
}

void FriendModel::updateInvitedUsers() {
    if (_friends) mark(*_friends, &FriendVO::invitedToday, invitedFbUserIds);
}

} // namespace vevizir::inline model
