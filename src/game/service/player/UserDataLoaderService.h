/*
 * Offers two ways to load player data. UserDataLoaderService handles four kinds of request and
 * remembers in _reader which method takes the answer, so its public methods all go through fetch.
 * UserGiftsDataLoaderService is a separate object for the gifts alone, with its own parser and no
 * such pointer, and RequestUserGiftsDataCommand starts it.
 */
#pragma once

#include "engine/framework/Command.h"
#include "game/model/friend/FriendModel.h"
#include "game/service/http/HTTPServiceAbstract.h"
#include "game/service/player/UserDataParser.h"

namespace vevizir::inline service {

class IUserDataLoaderService {
public:
    virtual ~IUserDataLoaderService() = default;
    virtual void requestData() = 0;
    virtual void getInvitedFbUsers() = 0;
    virtual void getGiftedFbUsers() = 0;
    virtual void getUserGiftsData() = 0;
};

// Fetches the player data, and the friends who were invited or gifted today. All share the one request.
class UserDataLoaderService final : public HTTPServiceAbstract, public IUserDataLoaderService {
public:
    void requestData() override;
    void getInvitedFbUsers() override { fetch(game->invitedFbUsersUrl(), &UserDataLoaderService::readInvitedUsers); }
    void getGiftedFbUsers() override { fetch(game->giftedFbUsersUrl(), &UserDataLoaderService::readGiftedUsers); }
    // Asks the same address as UserGiftsDataLoaderService and ends in the same event.
    void getUserGiftsData() override { fetch(game->userGiftsUrl(), &UserDataLoaderService::readGifts); }

private:
    using Reader = void (UserDataLoaderService::*)(const std::string& answer);

    // Every request of this class has to start here: a direct call of request would leave its
    // answer to the reader of the previous fetch, or to a null pointer if there was none.
    void fetch(std::string location, Reader reader);
    void handleLoadComplete(const std::string& answer) override;
    void readUserData(const std::string& answer);
    void readInvitedUsers(const std::string& answer);
    void readGiftedUsers(const std::string& answer);
    void readGifts(const std::string& answer);

    // Filled by the parsers, and read again by readUserData for its messages.
    Inject<UserModel> user{*this};
    Inject<FriendModel> friends{*this};
    Inject<IUserDataParser> parser{*this};
    Inject<IUserGiftsDataParser> giftsParser{*this};
    Reader _reader = nullptr; // for the answer of the latest request
};

class IUserGiftsDataLoaderService {
public:
    virtual ~IUserGiftsDataLoaderService() = default;
    virtual void requestData() = 0;
};

// Fetches the boosters that the player has received and sends USER_GIFTS_DATA_RECEIVED.
class UserGiftsDataLoaderService final : public HTTPServiceAbstract, public IUserGiftsDataLoaderService {
public:
    void requestData() override { request(game->userGiftsUrl()); }

private:
    void handleLoadComplete(const std::string& answer) override;

    Inject<UserModel> user{*this};
    Inject<IUserGiftsDataParser> parser{*this};
};

// Leaves the event unread: the gifts request needs nothing from it.
class RequestUserGiftsDataCommand final : public Command {
    Inject<IUserGiftsDataLoaderService> service{*this};
    void execute(const Event&) override { service->requestData(); }
};

} // namespace vevizir::inline service
