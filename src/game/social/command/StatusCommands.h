#pragma once

#include "game/service/post/StatusPostServices.h"
#include "game/service/social/ISocialService.h"
#include "game/social/command/CallService.h"

namespace vevizir::inline model {
class FriendModel;
struct Settings;
} // namespace vevizir::inline model

// The player's standing on the social network, and reports to a web page that hosts the game.
namespace vevizir::social {

template <auto operation>
using CallSocialService = CallService<ISocialService, operation>;

using CheckPublishToStreamPermissionCommand = CallSocialService<&ISocialService::checkPublishPermission>;
using RequestPublishToStreamPermissionCommand = CallSocialService<&ISocialService::requestPublishPermission>;
using RequestLikeGameCheckCommand = CallSocialService<&ISocialService::checkLikeUs>;
using ShowTopBannerCommand = CallSocialService<&ISocialService::showTopBanner>;
using ScrollPageCommand = CallSocialService<&ISocialService::scrollPage>;
using PostZazovezLevelUpCommand = CallSocialService<&ISocialService::postZazovezLevelUp>;
using PostZazovezTutorialCompletedCommand = CallSocialService<&ISocialService::postZazovezTutorialCompleted>;
using PostPageLikedUpdateCommand = CallService<IPostPageLikedUpdateService, &IPostPageLikedUpdateService::postData>;

// From now on wall posts go out without a dialog.
class GrantPublishPermissionCommand final : public Command {
    Inject<UserModel> user{*this};

    void execute(const Event&) override;
};

// Says that the game has loaded. A test account also posts a sample of the win stories for each destination.
class SetDoneLoadingCommand final : public Command {
    Inject<UserModel> user{*this};
    Inject<Settings> settings{*this};
    Inject<ISocialService> social{*this};

    void execute(const Event&) override;
    void postSampleStories(int destinationId) const;
};

// On the way back to the lobby, suggests gifts while a friend has had none today, and after that invitations.
class ShowInviteFriendsChallengePopUpCommand final : public Command {
    Inject<GameModel> game{*this};
    Inject<FriendModel> friends{*this};

    void execute(const Event& event) override;
};

} // namespace vevizir::social
