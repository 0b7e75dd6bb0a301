/*
 * Decides which pop-ups greet the player, from the welcome and the daily bonus through promotion,
 * gifts, new destination and flyer status to coins and tokens. The steps are joined by events on
 * the context and module buses, and flags in the payloads, such as `showNextPopUp`, steer the
 * later ones. The promotion and destination checks also unmap themselves from certain events, so
 * that these cannot start them again. ALL_STARTUP_POP_UPS_CHECKED marks the end, sent by the token
 * check or by a destination check that is told to stop.
 */
#include "game/popup/startup/StartUpChain.h"

#include "engine/core/Failure.h"
#include "engine/core/Text.h"
#include "game/event/Events.h"
#include "game/model/destination/DestinationModel.h"
#include "game/model/game/GameModel.h"
#include "game/model/text/TextModel.h"
#include "game/model/user/UserModel.h"
#include "game/service/post/StatusPostServices.h"

namespace vevizir::popup {

namespace {

// Beginners are spared the sale; those just past the first level see it only when they run low.
bool isRipeForSale(unsigned level, double coins) {
    // Levels 2 and 3 qualify only below 500 coins, so 499 passes and 500 does not; from level 4 on
    // the coins do not matter.
    constexpr double LOW_COINS = 500;
    return level > 3 || (level > 1 && coins < LOW_COINS);
}

} // namespace

void CheckFirstTimerCommand::execute(const Event&) {
    contextBus.send(user->firstTimer ? ClientEvent::SHOW_WELCOME_POP_UP : ClientEvent::CHECK_DAILY_BONUS);
}

void CheckDailyBonusCommand::execute(const Event&) {
    if (user->dailyBonus > 0) contextBus.send(ClientEvent::SHOW_DAILY_BONUS_POP_UP);
    else moduleBus.send(ClientEvent::CHECK_LIKE);
}

void CheckLikeCommand::execute(const Event&) {
    contextBus.send(ClientEvent::CHECK_NEW_PROMOTION);
}

void CheckNewPromotionCommand::execute(const Event&) {
    // The order matters: a claimed promotion is reported as claimed even if it has expired too,
    // and either flag takes precedence over a promotion in the model.
    if (user->alreadyParticipatedInPromo) showMessage(TextModel::PromotionAlreadyClaimed);
    else if (user->promoExpired) showMessage(TextModel::PromotionExpired);
    else if (user->promotion) contextBus.send(ClientEvent::SHOW_NEW_PROMOTION_POP_UP, {key::promo = user->promotion});
    else contextBus.send(ClientEvent::CHECK_NEW_GIFT);

    // With both rows gone, a CHECK_NEW_PROMOTION sent on by a later CHECK_LIKE no longer reaches
    // this command.
    contextBus.unmap({
        row<CheckNewPromotionCommand>(ClientEvent::HIDE_LIKE_POPUP),
        row<CheckNewPromotionCommand>(ClientEvent::CHECK_NEW_PROMOTION),
    });
}

void CheckNewPromotionCommand::showMessage(const char* message) const {
    // Mapped before the message is requested, so that its closing is sure to be caught, and for
    // one use, so that closing a later message does not start the gift check.
    contextBus.map(once<CheckNewGiftCommand>(ClientEvent::HIDE_GENERIC_MESSAGE_POPUP));
    contextBus.send(ClientEvent::SHOW_GENERIC_MESSAGE_POPUP, {key::message = message, key::isInvalidPromo = true});
}

void CheckNewGiftCommand::execute(const Event&) {
    // A first-time player passes on even with a gift waiting.
    const bool showGifts = user->hasNewGift() && !user->firstTimer;
    contextBus.send(showGifts ? ClientEvent::SHOW_NEW_GIFT_POP_UP : ClientEvent::CHECK_NEW_DESTINATION);
}

void CheckNewDestinationCommand::execute(const Event& event) {
    contextBus.unmap(row<CheckNewDestinationCommand>(ClientEvent::HIDE_NEW_GIFT_POP_UP));

    // A missing flag counts as true, so only an explicit false ends the chain here.
    if (!event.get(key::showNextPopUp, true)) {
        contextBus.send(ClientEvent::ALL_STARTUP_POP_UPS_CHECKED);
    } else if (const auto destination = destinationToAnnounce()) {
        contextBus.send(ClientEvent::USER_UPDATE_NEW_DESTINATION_VIEWED);
        contextBus.send(ClientEvent::SHOW_NEW_DESTINATION_POP_UP, {key::destination = destination});
    } else {
        contextBus.send(ClientEvent::CHECK_FREQUENT_FLYER_DOWNGRADE_STATUS);
    }
}

std::shared_ptr<DestinationVO> CheckNewDestinationCommand::destinationToAnnounce() const {
    if (user->newDestinationViewed || user->firstTimer) return nullptr;
    // With several enabled new releases the first in the list is announced, and the single viewed
    // flag then covers the others as well.
    for (const auto& destination : destinations->destinations) {
        if (destination->newRelease && destination->status == DestinationStatus::ENABLE) return destination;
    }
    return nullptr;
}

void UpdateUserViewedNewDestinationCommand::execute(const Event&) {
    // Set without waiting for the post, so `destinationToAnnounce` returns null from here on.
    user->newDestinationViewed = true;
    service->postUpdate();
}

void CheckFFPDowngradeStatusCommand::execute(const Event&) {
    if (isStatusAtRisk()) contextBus.send(ClientEvent::SHOW_FREQUENT_FLYER_DOWNGRADE_POP_UP);
    else contextBus.send(ClientEvent::CHECK_USER_OUT_OF_COINS);
}

bool CheckFFPDowngradeStatusCommand::isStatusAtRisk() const {
    // A count of 1 or less is the last day. A status without a program is not at risk, and miles
    // equal to the requirement are enough: with 5000 required, 4999 warns and 5000 does not.
    const bool isLastDay = textToNumber(user->frequentFlyerDaysRemaining) <= 1;
    const auto program = game->getFrequentFlyerProgramByStatusName(user->frequentFlyerStatus);
    return isLastDay && program && textToNumber(user->frequentFlyerCumulativeMiles) < program->requiredMiles;
}

void CheckOutOfCoinsCommand::execute(const Event&) {
    if (user->coins == 0) moduleBus.send(ClientEvent::SHOW_OUT_OF_COINS_POP_UP);
    else contextBus.send(ClientEvent::CHECK_USER_OUT_OF_TOKENS, {key::showOutOfTokensPopUp = true});
}

void CheckOutOfTokensCommand::execute(const Event& event) {
    const unsigned level = require(user->currentLevel, "the player's level").levelIndex;
    const bool isNewcomer = user->firstTimer && level == 1;
    // The sale is held back once a destination is selected, or when the event asks for no further
    // pop-ups.
    const bool mayOfferSale = event.get(key::showNextPopUp, true) && !destinations->selectedDestination;

    if (!isNewcomer) {
        // Zero tokens alone are not enough: without the flag, which the coin check sends, the
        // choice falls to the sale or the badges.
        if (user->tokens == 0 && event.get(key::showOutOfTokensPopUp)) {
            moduleBus.send(ClientEvent::SHOW_OUT_OF_TOKENS_POP_UP);
        } else if (mayOfferSale && isRipeForSale(level, user->coins)) {
            moduleBus.send(ClientEvent::SHOW_CURRENCY_SALE_POPUP);
        } else {
            contextBus.send(ClientEvent::CHECK_NEW_BADGES);
        }
    }
    // Sent whichever branch ran, for a newcomer too, and without waiting for a pop-up to close.
    contextBus.send(ClientEvent::ALL_STARTUP_POP_UPS_CHECKED);
}

void CheckNewBadgesCommand::execute(const Event&) {
    if (user->newBadges() == 0) return;
    moduleBus.send(ClientEvent::SHOW_NEW_BADGES, {key::firstLoad = false, key::badgesOwned = user->badges()});
}

} // namespace vevizir::popup
