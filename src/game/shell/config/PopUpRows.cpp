/*
 * Maps the events that open, close and chain the pop-ups, and those that report failures. Opening
 * and closing are separate events, so a sender needs to know the event and its bus but not the
 * command. Where a closing event of the start-up sequence has two rows, the hide comes first and
 * the next check second, and the order of mapping decides this. The sequence crosses two
 * functions: the like pop-up is mapped among the others, yet its closing continues the chain.
 */
#include "game/event/Events.h"
#include "game/lobby/profile/ProfilePopUp.h"
#include "game/lobby/status/FFPDowngradePopUp.h"
#include "game/lobby/status/FFPUpgradePopUp.h"
#include "game/popup/HideCommands.h"
#include "game/popup/notice/ErrorPopUp.h"
#include "game/popup/notice/FeedbackPopUp.h"
#include "game/popup/notice/RecentWinnerPopUp.h"
#include "game/popup/offer/CurrencySalePopUp.h"
#include "game/popup/offer/InAppOfferPopUp.h"
#include "game/popup/offer/ShortagePopUps.h"
#include "game/popup/startup/DailyBonusPopUp.h"
#include "game/popup/startup/GenericMessagePopUp.h"
#include "game/popup/startup/LikePopUp.h"
#include "game/popup/startup/NewDestinationPopUp.h"
#include "game/popup/startup/NewPromotionPopUp.h"
#include "game/popup/startup/StartUpChain.h"
#include "game/popup/startup/WelcomePopUp.h"
#include "game/shell/config/ConfigureCommands.h"
#include "game/shop/collections/ShoppingPopUp.h"
#include "game/shop/currency/BuyCurrencyPopUp.h"
#include "game/social/collect/CollectGiftsPopUp.h"
#include "game/social/invite/InviteFriendsPopUp.h"
#include "game/social/leaderboard/LeaderboardPopUp.h"
#include "game/social/sendgifts/SendFreeGiftsPopUp.h"

namespace vevizir::shell {

// A chain: each check shows its pop-up or passes on, and each pop-up's closing starts the next check.
void ConfigureShellCommandsCommand::mapStartUpPopUps() {
    // Welcome, daily bonus and promotions
    contextBus.map(row<popup::CheckFirstTimerCommand>(ClientEvent::CHECK_FIRST_TIMER));
    contextBus.map(row<popup::ShowWelcomePopUpCommand>(ClientEvent::SHOW_WELCOME_POP_UP));
    contextBus.map(row<popup::HidePopUpCommand>(ClientEvent::HIDE_WELCOME_POP_UP));
    // Must stay below the hide row of the same event. The check may ask for the daily bonus pop-up
    // at once, and a hide that ran after it could close the new pop-up instead of the welcome one.
    // The other closings in this chain keep the same order.
    contextBus.map(row<popup::CheckDailyBonusCommand>(ClientEvent::HIDE_WELCOME_POP_UP));
    // The second way into the same check, for when no welcome pop-up was shown and so none closes.
    // With one, the path is CHECK_FIRST_TIMER, SHOW_WELCOME_POP_UP, HIDE_WELCOME_POP_UP and then
    // the daily bonus check.
    contextBus.map(row<popup::CheckDailyBonusCommand>(ClientEvent::CHECK_DAILY_BONUS));
    contextBus.map(row<popup::ShowDailyBonusPopUpCommand>(ClientEvent::SHOW_DAILY_BONUS_POP_UP));
    contextBus.map(row<popup::HidePopUpCommand>(ClientEvent::HIDE_DAILY_BONUS_POP_UP));
    contextBus.map(row<popup::CheckLikeCommand>(ClientEvent::HIDE_DAILY_BONUS_POP_UP));
    // Unlike the checks around it, this one listens on the module bus, so its sender has to use
    // that bus. SHOW_LIKE_POPUP and HIDE_LIKE_POPUP are mapped in mapOtherPopUps, where the
    // closing goes on to the promotion check.
    moduleBus.map(row<popup::CheckLikeCommand>(ClientEvent::CHECK_LIKE));
    contextBus.map(row<popup::CheckNewPromotionCommand>(ClientEvent::CHECK_NEW_PROMOTION));
    contextBus.map(row<popup::ShowNewPromotionPopUpCommand>(ClientEvent::SHOW_NEW_PROMOTION_POP_UP));
    contextBus.map(row<popup::HidePopUpCommand>(ClientEvent::HIDE_NEW_PROMOTION_POP_UP));
    contextBus.map(row<popup::CheckNewGiftCommand>(ClientEvent::HIDE_NEW_PROMOTION_POP_UP));
    contextBus.map(row<popup::ShowGenericMessagePopUpCommand>(ClientEvent::SHOW_GENERIC_MESSAGE_POPUP));
    contextBus.map(row<popup::HidePopUpCommand>(ClientEvent::HIDE_GENERIC_MESSAGE_POPUP));
    // The gift check after the promotion's message is mapped when that message shows: the pop-up serves outside the
    // chain as well.

    // Gifts
    contextBus.map(row<popup::CheckNewGiftCommand>(ClientEvent::CHECK_NEW_GIFT));
    contextBus.map(row<social::ShowNewGiftPopUpCommand>(ClientEvent::SHOW_NEW_GIFT_POP_UP));
    contextBus.map(row<popup::HidePopUpCommand>(ClientEvent::HIDE_NEW_GIFT_POP_UP));
    // Closing the gifts leads to the destination check, and closing the destination to the
    // downgrade check, so each stage names only its successor. To insert a stage, change this
    // second row of the closing event and also whatever sends the direct CHECK_NEW_DESTINATION.
    contextBus.map(row<popup::CheckNewDestinationCommand>(ClientEvent::HIDE_NEW_GIFT_POP_UP));

    // A new destination
    contextBus.map(row<popup::CheckNewDestinationCommand>(ClientEvent::CHECK_NEW_DESTINATION));
    contextBus.map(row<popup::UpdateUserViewedNewDestinationCommand>(ClientEvent::USER_UPDATE_NEW_DESTINATION_VIEWED));
    contextBus.map(row<popup::ShowNewDestinationPopUpCommand>(ClientEvent::SHOW_NEW_DESTINATION_POP_UP));
    contextBus.map(row<popup::HidePopUpCommand>(ClientEvent::HIDE_NEW_DESTINATION_POP_UP));
    contextBus.map(row<popup::CheckFFPDowngradeStatusCommand>(ClientEvent::HIDE_NEW_DESTINATION_POP_UP));

    // Frequent-flyer downgrade
    contextBus.map(row<popup::CheckFFPDowngradeStatusCommand>(ClientEvent::CHECK_FREQUENT_FLYER_DOWNGRADE_STATUS));
    contextBus.map(
        row<lobby::ShowFrequentFlyerDowngradeAlertPopUpCommand>(ClientEvent::SHOW_FREQUENT_FLYER_DOWNGRADE_POP_UP));
    contextBus.map(row<popup::HidePopUpCommand>(ClientEvent::HIDE_FREQUENT_FLYER_DOWNGRADE_POP_UP));
    contextBus.map(row<popup::CheckOutOfCoinsCommand>(ClientEvent::HIDE_FREQUENT_FLYER_DOWNGRADE_POP_UP));

    // Running low, sales and badges
    contextBus.map(row<popup::CheckOutOfCoinsCommand>(ClientEvent::CHECK_USER_OUT_OF_COINS));
    // Opened over the module bus but closed over the context bus. A closing sent on the module bus
    // would match no row here, and neither the hide nor the token check would run.
    moduleBus.map(row<popup::ShowOutOfCoinsPopUpCommand>(ClientEvent::SHOW_OUT_OF_COINS_POP_UP));
    contextBus.map(row<popup::HidePopUpCommand>(ClientEvent::HIDE_OUT_OF_COINS_POP_UP));
    contextBus.map(row<popup::CheckOutOfTokensCommand>(ClientEvent::HIDE_OUT_OF_COINS_POP_UP));
    contextBus.map(row<popup::CheckOutOfTokensCommand>(ClientEvent::CHECK_USER_OUT_OF_TOKENS));
    moduleBus.map(row<popup::ShowOutOfTokensPopUpCommand>(ClientEvent::SHOW_OUT_OF_TOKENS_POP_UP));
    contextBus.map(row<popup::HidePopUpCommand>(ClientEvent::HIDE_OUT_OF_TOKENS_POP_UP));
    moduleBus.map(row<popup::ShowInAppOfferPopUpCommand>(ClientEvent::SHOW_IN_APP_OFFER_POPUP));
    moduleBus.map(row<popup::HideInAppOfferPopUpCommand>(ClientEvent::HIDE_IN_APP_OFFER_POPUP));
    moduleBus.map(row<popup::CheckNewBadgesCommand>(ClientEvent::HIDE_IN_APP_OFFER_POPUP));
    moduleBus.map(row<popup::ShowCurrencySalePopUpCommand>(ClientEvent::SHOW_CURRENCY_SALE_POPUP));
    moduleBus.map(row<popup::HidePopUpCommand>(ClientEvent::HIDE_CURRENCY_SALE_POPUP));
    moduleBus.map(row<popup::CheckNewBadgesCommand>(ClientEvent::HIDE_CURRENCY_SALE_POPUP));
    // The forced closing has no badge check behind it, so it ends the sale pop-up without moving
    // the chain on; the ordinary closing above does both.
    moduleBus.map(row<popup::HideCurrencySalePopUpCommand>(ClientEvent::HIDE_CURRENCY_SALE_POPUP_FORCED));
    contextBus.map(row<popup::CheckNewBadgesCommand>(ClientEvent::CHECK_NEW_BADGES));
}

// Mostly pairs of an opening and a closing row. Check the bus of each row before sending: inviting
// friends opens over the module bus and closes over the context bus, while the badges pop-up does
// it the other way round.
void ConfigureShellCommandsCommand::mapOtherPopUps() {
    // Friends
    moduleBus.map(row<social::ShowInviteFriendsPopUpCommand>(ClientEvent::SHOW_INVITE_FRIENDS_POPUP));
    contextBus.map(row<popup::HidePopUpCommand>(ClientEvent::HIDE_INVITE_FRIENDS_POPUP));
    moduleBus.map(row<social::ShowSendFreeGiftsPopUpCommand>(ClientEvent::SHOW_SEND_FREE_GIFTS_POPUP));
    contextBus.map(row<popup::HidePopUpCommand>(ClientEvent::HIDE_SEND_FREE_GIFTS_POPUP));

    // Shops
    moduleBus.map(row<shop::ShowBuyCoinsPopUpCommand>(ClientEvent::SHOW_BUY_COINS_POPUP));
    moduleBus.map(row<popup::HidePopUpCommand>(ClientEvent::HIDE_BUY_COINS_POPUP));
    moduleBus.map(row<shop::ShowBuyTokensPopUpCommand>(ClientEvent::SHOW_BUY_TOKENS_POPUP));
    moduleBus.map(row<popup::HidePopUpCommand>(ClientEvent::HIDE_BUY_TOKENS_POPUP));
    moduleBus.map(row<shop::ShowCollectionsPopUpCommand>(ClientEvent::SHOW_COLLECTIONS_POPUP));
    moduleBus.map(row<popup::HidePopUpCommand>(ClientEvent::HIDE_COLLECTIONS_POPUP));

    // Profile and status
    contextBus.map(row<lobby::ShowBadgesPopUpCommand>(ClientEvent::SHOW_BADGES_POPUP));
    moduleBus.map(row<popup::HidePopUpCommand>(ClientEvent::HIDE_BADGES_POPUP));
    contextBus.map(row<lobby::ShowFrequentFlyerDetailsPopUpCommand>(ClientEvent::SHOW_FREQUENT_FLYER_DETAILS_POPUP));
    contextBus.map(row<popup::HidePopUpCommand>(ClientEvent::HIDE_FREQUENT_FLYER_DETAILS_POPUP));
    moduleBus.map(row<lobby::ShowFrequentFlyerUpdatePopUpCommand>(ClientEvent::SHOW_FREQUENT_FLYER_UPDATE_POP_UP));
    moduleBus.map(row<popup::HidePopUpCommand>(ClientEvent::HIDE_FREQUENT_FLYER_UPDATE_POP_UP));

    // Not enough coins or tokens
    moduleBus.map(row<popup::ShowInsufficientCoinsPopUpCommand>(ClientEvent::INSUFFICIENT_COINS));
    moduleBus.map(row<popup::HidePopUpCommand>(ClientEvent::HIDE_INSUFFICIENT_COINS_POP_UP));
    // Like INSUFFICIENT_COINS, this event reports a condition rather than asking for a pop-up, so
    // the sender need not know what is shown.
    moduleBus.map(row<popup::ShowInsufficientTokensPopUpCommand>(ClientEvent::INSUFFICIENT_TOKENS));
    moduleBus.map(row<popup::HidePopUpCommand>(ClientEvent::HIDE_INSUFFICIENT_TOKENS_POP_UP));

    // No button opens these
    contextBus.map(row<social::ShowLeaderboardPopUpCommand>(ClientEvent::SHOW_LEADERBOARD_POPUP));
    moduleBus.map(row<popup::HidePopUpCommand>(ClientEvent::HIDE_LEADERBOARD_POPUP));
    contextBus.map(row<popup::ShowLikePopUpCommand>(ClientEvent::SHOW_LIKE_POPUP));
    contextBus.map(row<popup::HidePopUpCommand>(ClientEvent::HIDE_LIKE_POPUP));
    // Belongs to the start-up chain: once the row above has hidden the like pop-up, the promotion
    // check runs. The row depends on the closing event alone, however the pop-up came to be
    // opened.
    contextBus.map(row<popup::CheckNewPromotionCommand>(ClientEvent::HIDE_LIKE_POPUP));
    contextBus.map(row<popup::ShowFeedbackPopUpCommand>(ClientEvent::SHOW_FEEDBACK_POP_UP));
    contextBus.map(row<popup::HidePopUpCommand>(ClientEvent::HIDE_FEEDBACK_POP_UP));
    contextBus.map(row<popup::ShowRecentWinnerPopUpCommand>(ClientEvent::SHOW_RECENT_WINNER_POPUP));
    moduleBus.map(row<popup::HidePopUpCommand>(ClientEvent::HIDE_RECENT_WINNER_POPUP));
    contextBus.map(row<popup::HidePopUpCommand>(ClientEvent::HIDE_HELP_POP_UP));
    contextBus.map(row<popup::HidePopUpCommand>(ClientEvent::HIDE_SEND_POSTCARDS_POPUP));
    // Only the closing needs a row here; SlotEvent::CLOSE_SLOT, mapped with the player's actions,
    // runs the command that shows this pop-up.
    contextBus.map(row<popup::HidePopUpCommand>(ClientEvent::HIDE_INVITE_FRIENDS_CHALLENGE_POPUP));
}

// Only the first failure of each kind opens the error pop-up, which stays.
void ConfigureShellCommandsCommand::mapFailures() {
    // Each once row counts for itself: an HTTP error followed by a social one runs the handler
    // twice, while a second HTTP error finds its row used up.
    moduleBus.map(once<popup::HandleErrorCommand>(ClientEvent::HTTP_REQUEST_ERROR));
    moduleBus.map(once<popup::HandleErrorCommand>(ClientEvent::SOCIAL_API_ERROR));
    // A repeating row, unlike the three failures mapped with once, so a connection error is
    // handled again when it comes back.
    contextBus.map(row<popup::HandleWiFiErrorCommand>(ClientEvent::SHOW_WIFI_ERROR_POP_OP));
    contextBus.map(row<popup::HidePopUpCommand>(ClientEvent::HIDE_ERROR_POP_UP));
    contextBus.map(once<popup::ShowSessionExpiredPopUpCommand>(ClientEvent::CLIENT_SESSION_EXPIRED));
}

} // namespace vevizir::shell
