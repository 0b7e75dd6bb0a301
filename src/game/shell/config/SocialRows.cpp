/*
 * Maps the commands for invitations, gifts, likes, permissions and wall posts, then starts the
 * mediators link. Actions and results use different buses: INVITE_FRIENDS is taken from the
 * context bus, while INVITATIONS_SENT is awaited on the module bus, and free gifts are split in
 * the same way.
 */
#include "game/event/Events.h"
#include "game/shell/config/ConfigureCommands.h"
#include "game/social/command/GiftCommands.h"
#include "game/social/command/StatusCommands.h"
#include "game/social/command/StoryCommands.h"

namespace vevizir::shell {

void ConfigureShellSocialCommandsCommand::execute(const Event& event) {
    // Invitations and free gifts
    contextBus.map(row<social::RequestInvitedFbUsersCommand>(ClientEvent::REQUEST_INVITED_FB_USERS));
    contextBus.map(row<social::LoadFriendsCommand>(SocialEvent::LOAD_FRIENDS));
    contextBus.map(row<social::InviteFriendsCommand>(SocialEvent::INVITE_FRIENDS));
    moduleBus.map(row<social::PostInvitationsToOurServerCommand>(SocialEvent::INVITATIONS_SENT));
    contextBus.map(row<social::RequestGiftedFbUsersCommand>(ClientEvent::REQUEST_GIFTED_FB_USERS));
    contextBus.map(row<social::SendFreeGiftCommand>(SocialEvent::SEND_FREE_GIFT_TO_FRIENDS));
    moduleBus.map(row<social::PostFreeGiftToOurServerCommand>(SocialEvent::FREE_GIFT_SENT));

    // Likes, permissions and wall posts
    moduleBus.map(row<social::RequestLikeGameCheckCommand>(SocialEvent::CHECK_LIKE_GAME));
    // The same check also runs once on GAME_READY, so it may already have run when this event
    // comes.
    moduleBus.map(row<social::CheckPublishToStreamPermissionCommand>(SocialEvent::CHECK_PUBLISH_TO_STREAM_PERMISSION));
    moduleBus.map(
        row<social::RequestPublishToStreamPermissionCommand>(SocialEvent::REQUEST_PUBLISH_TO_STREAM_PERMISSION));
    moduleBus.map(row<social::GrantPublishPermissionCommand>(SocialEvent::PUBLISH_TO_STREAM_PERMISSION_GRANTED));
    moduleBus.map(row<social::ShareAchievementCommand>(SocialEvent::SHARE_ACHIEVEMENT));
    moduleBus.map(row<social::ScrollPageCommand>(DestinationSelectorEvent::DESTINATION_SELECTED));

    contextBus.map(row<ConfigureShellMediatorsCommand>(ClientEvent::CONFIGURE_SHELL_MEDIATORS));
    // Runs the whole mediators link, down to the configuration request, before it returns; a row
    // mapped after it would miss that request.
    contextBus.send(Event(ClientEvent::CONFIGURE_SHELL_MEDIATORS, event));
}

} // namespace vevizir::shell
