#pragma once

#include "engine/framework/Command.h"
#include "game/model/badge/BadgeModel.h"
#include "game/model/friend/FriendModel.h"
#include "game/model/user/UserModel.h"
#include "game/service/http/HTTPServiceAbstract.h"

namespace vevizir::social {

class IFriendsLeaderboardDataParser {
public:
    virtual ~IFriendsLeaderboardDataParser() = default;
    // True when the server is still preparing the ranking; the one held then stays.
    virtual bool parse(std::string_view answer, FriendModel& friends, UserModel& user) const = 0;
};

// Replaces the friends who play, and takes the badges that come with them. Fails on a refusal.
class FriendsLeaderboardDataParser final : public Actor, public IFriendsLeaderboardDataParser {
public:
    bool parse(std::string_view answer, FriendModel& friends, UserModel& user) const override;

private:
    Inject<BadgeModel> badgeCatalogue{*this};
};

class IFriendsLeaderboardDataLoaderService {
public:
    virtual ~IFriendsLeaderboardDataLoaderService() = default;
    virtual void requestData(const std::string& url) = 0;
};

// Fetches the ranking of the player's friends and sends FRIENDS_LEADERBOARD_DATA_RECEIVED. A failed request is
// reported only while there is no ranking to show.
class FriendsLeaderboardDataLoaderService final : public HTTPServiceAbstract,
                                                  public IFriendsLeaderboardDataLoaderService {
public:
    void requestData(const std::string& url) override { request(url); }

private:
    void handleLoadComplete(const std::string& answer) override;
    void handleError(const std::string& reason) override;
    void markOwnEntry() const;

    Inject<FriendModel> friends{*this};
    Inject<UserModel> user{*this};
    Inject<IFriendsLeaderboardDataParser> parser{*this};
};

class RequestFriendsLeaderboardDataCommand final : public Command {
    Inject<GameModel> game{*this};
    Inject<IFriendsLeaderboardDataLoaderService> service{*this};
    void execute(const Event&) override { service->requestData(game->friendsLeaderboardDataUrl()); }
};

// Maps all of the above, and asks for the first ranking.
class ConfigureFriendsLeaderboardModuleCommand final : public Command {
    void execute(const Event&) override;
};

} // namespace vevizir::social
