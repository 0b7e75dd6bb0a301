#pragma once

#include "game/service/player/UserDataLoaderService.h"
#include "game/service/post/GiftPostServices.h"
#include "game/service/social/ISocialService.h"
#include "game/social/command/CallService.h"

// Invitations and free gifts travel through the social network's request dialog; the game server keeps their record.
namespace vevizir::social {

class InviteFriendsCommand final : public Command {
    Inject<ISocialService> social{*this};

    void execute(const Event& event) override;
};

// Friends who do not play yet get an invitation that carries the gift.
class SendFreeGiftCommand final : public Command {
    Inject<UserModel> user{*this};
    Inject<ISocialService> social{*this};

    void execute(const Event& event) override;
};

// Accepts a gift at once, has the server pay it out, and deletes the request that brought it.
class CollectFreeGiftCommand final : public Command {
    Inject<UserModel> user{*this};
    Inject<ICollectFreeGiftPostService> collection{*this};
    Inject<ISocialService> social{*this};

    void execute(const Event& event) override;
};

using PostInvitationsToOurServerCommand = CallService<IInvitationsPostService, &IInvitationsPostService::postData>;
using PostFreeGiftToOurServerCommand = CallService<IFreeGiftPostService, &IFreeGiftPostService::postData>;
using LoadFriendsCommand = CallService<ISocialService, &ISocialService::getFriends>;
using RequestInvitedFbUsersCommand = CallService<IUserDataLoaderService, &IUserDataLoaderService::getInvitedFbUsers>;
using RequestGiftedFbUsersCommand = CallService<IUserDataLoaderService, &IUserDataLoaderService::getGiftedFbUsers>;

} // namespace vevizir::social
