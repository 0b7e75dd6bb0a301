/*
 * Reports gifts, invitations and postcards to the server and takes over what its answers change.
 * Each postData turns its arguments or the fields of an event into named values. Each
 * handleLoadComplete then updates balances, badges or friends and, except for postcards, sends an
 * event of its own. Three of the services queue their posts, while postcards are posted directly.
 */
#include "game/service/post/GiftPostServices.h"

#include "game/event/ClientEvent.h"
#include "game/service/http/AnswerBounds.h"

#include <fmt/format.h>

namespace vevizir::inline service {

namespace {

// An answer may lack badges; the player's then stay as they are.
void mergeBadgesOf(const Json& answer, UserModel& user, const BadgeModel& catalogue) {
    if (answer["badges"].present()) user.mergeBadges(OwnedBadge::listFromJson(answer["badges"], catalogue));
}

} // namespace

void CollectFreeGiftPostService::postData(int freeGiftId, bool sendBack) {
    // The flag goes out as text, "true" or "false".
    queuePost(game->userCollectFreeGiftUrl(),
              {{"free_gift_id", fmt::to_string(freeGiftId)}, {"send_back", fmt::to_string(sendBack)}});
}

void CollectFreeGiftPostService::handleLoadComplete(const std::string& answer) {
    guardedSilently([&] {
        const BalanceUpdate update = parser->parse(answer);
        // By now the whole answer is parsed, so a bad token amount cannot leave the coins changed
        // alone.
        applyBalances(balances->coinsNow(asked(), update.coins), balances->tokensNow(asked(), update.tokens), *user,
                      moduleBus);
        moduleBus.send(ClientEvent::FREE_GIFT_COLLECTED);
        if (update.badges) user->mergeBadges(*update.badges);
    });
}

void FreeGiftPostService::postData(const Event& freeGiftSent) {
    // The recipients are joined into one value: ids 12 and 34 are sent as "12,34".
    queuePost(game->userCreateFreeGift(),
              {{"fb_request_id", freeGiftSent[key::fbRequestId]},
               {"recipient_fb_ids", fmt::to_string(fmt::join(freeGiftSent[key::recipientFbIds], ","))},
               {"gift_type", freeGiftSent[key::freeGiftType]}});
}

void FreeGiftPostService::handleLoadComplete(const std::string& answer) {
    guarded([&] {
        const Json document = readAnswer(answer);
        // The ids are read before badges and friends are changed, so a missing or over-long list
        // leaves both untouched.
        const auto ids = atMost(document.required("giftedFbUserIds"), most::FRIENDS, "friends gifted").texts();
        mergeBadgesOf(document, *user, *badgeCatalogue);
        friends->addGiftedFbUserIds(ids);
        friends->updateGiftedUsers();
        contextBus.send(ClientEvent::FREE_GIFT_POSTED, {key::giftedFbUserIds = ids});
    });
}

void InvitationsPostService::postData(const Event& invitationsSent) {
    queuePost(game->invitationsUrl(), {{"fb_request_id", invitationsSent[key::requestId]},
                                       {"fb_user_ids", invitationsSent[key::userIds]},
                                       {"free_gift_type", invitationsSent[key::freeGiftType]}});
}

void InvitationsPostService::handleLoadComplete(const std::string& answer) {
    guarded([&] {
        // Badges are all that this answer can change; the event is sent with or without them.
        mergeBadgesOf(readAnswer(answer), *user, *badgeCatalogue);
        contextBus.send(ClientEvent::INVITATION_POSTED);
    });
}

void AcceptPostcardPostService::postData(int receivedPostcardId) {
    post(game->userAcceptPostcardUrl(), {{"received_postcard_id", fmt::to_string(receivedPostcardId)}});
}

void AcceptPostcardPostService::handleLoadComplete(const std::string& answer) {
    guardedSilently([&] {
        // The balances are expected at the top of the answer, not under UserData as in
        // CoinAmountUpdateDataParser.
        const BalanceUpdate update = BalanceUpdate::fromJson(Json::parse(answer), *badgeCatalogue);
        applyBalances(balances->coinsNow(asked(), update.coins), balances->tokensNow(asked(), update.tokens), *user,
                      moduleBus);
    });
}

} // namespace vevizir::inline service
