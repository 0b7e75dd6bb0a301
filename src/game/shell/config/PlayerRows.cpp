/*
 * Ties what the player does, and what follows from it, to commands that report it or show a
 * pop-up. The bus is part of the mapping: a command runs only if the event is sent on the bus
 * where its row stands. The badge check shares its command with the start-up pop-ups, so it can
 * run inside or outside that chain.
 */
#include "game/event/Events.h"
#include "game/lobby/profile/ProfilePopUp.h"
#include "game/lobby/status/FFPUpgradePopUp.h"
#include "game/popup/startup/StartUpChain.h"
#include "game/service/player/LeaderboardDataLoaderService.h"
#include "game/service/post/StatusPostServices.h"
#include "game/service/purchase/CoinAmountUpdateService.h"
#include "game/service/visit/EndGameService.h"
#include "game/shell/config/ConfigureCommands.h"
#include "game/social/command/GiftCommands.h"
#include "game/social/command/StatusCommands.h"
#include "game/social/command/StoryCommands.h"

namespace vevizir::shell {

void ConfigureShellCommandsCommand::mapPlayerActions() {
    // Status and badges
    moduleBus.map(row<lobby::UpdateFrequentFlyerStatusCommand>(ClientEvent::USER_FREQUENT_FLYER_STATUS_UPDATED));
    contextBus.map(row<lobby::MarkBadgesAsViewedCommand>(ClientEvent::MARK_BADGES_AS_VIEWED));
    contextBus.map(row<PostBadgeStatusUpdateCommand>(ClientEvent::BADGE_VIEWED));

    // Purchases and promotions
    moduleBus.map(row<RequestCoinAmountUpdateCommand>(ClientEvent::COIN_PACKAGE_PURCHASED));
    moduleBus.map(row<PostUseAutoPromotionCommand>(ClientEvent::SEND_USE_AUTO_PROMO));

    // Destinations
    moduleBus.map(row<ShowSelectedDestinationCommand>(ClientEvent::SHOW_SELECTED_DESTINATION));

    // Leaving a slot
    moduleBus.map(row<social::ShowInviteFriendsChallengePopUpCommand>(SlotEvent::CLOSE_SLOT));
    // The second row of CLOSE_SLOT, so the invite challenge command runs before the game is ended;
    // swapping the two rows swaps that order.
    moduleBus.map(row<EndGameCommand>(SlotEvent::CLOSE_SLOT));

    // Gifts, stories, likes and partner reports
    moduleBus.map(row<social::CollectFreeGiftCommand>(ClientEvent::COLLECT_FREE_GIFT));
    contextBus.map(row<social::PostFbActionCommand>(SocialEvent::POST_FB_ACTION));
    moduleBus.map(once<social::PostPageLikedUpdateCommand>(SocialEvent::PAGE_LIKED));
    // Each once row counts for itself: one PAGE_LIKED and one LIKE_GAME_CHECKED run the update
    // twice, while a second PAGE_LIKED adds nothing.
    moduleBus.map(once<social::PostPageLikedUpdateCommand>(SocialEvent::LIKE_GAME_CHECKED));
    // The context bus has its own row for this event, which requests level-up data; a send on the
    // module bus runs only this one.
    moduleBus.map(row<social::PostZazovezLevelUpCommand>(ClientEvent::USER_LEVEL_UPDATED));
    moduleBus.map(row<social::PostZazovezTutorialCompletedCommand>(ClientEvent::SHOW_SPIN_TUTORIAL));

    // Rankings and feedback
    contextBus.map(row<RequestLeaderboardDataCommand>(ClientEvent::REQUEST_LEADERBOARD_DATA));
    contextBus.map(row<PostFeedbackCommand>(ClientEvent::SEND_FEEDBACK));
}

// Whatever may have earned a badge.
void ConfigureShellCommandsCommand::mapNewBadgeChecks() {
    moduleBus.map(row<popup::CheckNewBadgesCommand>(ShoppingEvent::COLLECTION_ITEMS_PURCHASED));
    contextBus.map(row<popup::CheckNewBadgesCommand>(ClientEvent::INVITATION_POSTED));
    contextBus.map(row<popup::CheckNewBadgesCommand>(ClientEvent::FREE_GIFT_POSTED));
}

} // namespace vevizir::shell
