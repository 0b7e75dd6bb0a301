#pragma once

#include "game/model/friend/PlayerVO.h"

namespace vevizir::inline model {

// A friend of the player on the social network.
struct FriendVO {
    std::string name; // comes from outside: escape it before it goes into HTML
    std::string fbId;
    std::string profilePictureUrl;
    std::shared_ptr<DisplayObject> profilePicture;
    bool playingGame = false;
    bool giftedToday = false;
    bool invitedToday = false;
};

// The player's friends, and which of them were sent a gift or an invitation today. Those marks are never cleared.
class FriendModel {
public:
    std::vector<std::string> giftedFbUserIds;
    std::vector<std::string> invitedFbUserIds;
    bool allFriendsGifted = false;
    bool allFriendsInvited = false;

    // Null until loaded. The invitation and gift pop-ups take friends out of this very list.
    std::shared_ptr<FriendList> friends() const { return _friends; }
    // Stores the list and marks its records.
    void setFriends(FriendList list);

    // In the friends strip's order.
    const PlayerList& friendsPlayingGame() const { return _friendsPlayingGame; }
    // Whether a list, even an empty one, has been stored in this run.
    bool friendsPlayingGameLoaded() const { return _friendsPlayingGameLoaded; }
    // Stores the list and marks its records.
    void setFriendsPlayingGame(PlayerList list);
    // Appends without marking, and returns the new count.
    unsigned addfriendPlayingGame(std::shared_ptr<PlayerVO> player);

    // Add the ids that are not held yet; the records are marked by the next update.
    void addGiftedFbUserIds(const std::vector<std::string>& ids);
    void addInvitedFbUserIds(const std::vector<std::string>& ids);
    void updateGiftedUsers();
    void updateInvitedUsers();

private:
    std::shared_ptr<FriendList> _friends;
    PlayerList _friendsPlayingGame;
    bool _friendsPlayingGameLoaded = false;
};

} // namespace vevizir::inline model
