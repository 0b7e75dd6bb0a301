/*
 * Answers the requests about a player's account: logging in, the data read at launch, badges,
 * promotions and feedback. The three login functions turn a token into an Identity, and the token
 * is looked up and stored only as a hash. The other endpoints work on a Call, which carries the
 * player, the world and the time of the request. playerData is the largest: it runs the launch
 * rules, then builds its documents from their outcome and the player's state. Endpoints with
 * nothing to tell return an empty object.
 */
#include "server/api/Records.h"
#include "server/base/Refusal.h"
#include "server/base/Secrets.h"
#include "server/rules/Gifts.h"
#include "server/rules/Launch.h"
#include "server/rules/Progress.h"

#include <algorithm>

namespace vevizir::server::endpoint {
namespace {

constexpr std::string_view SOCIAL_TOKEN_PREFIX = "social-";

// True for the prefix followed by exactly TOKEN_LENGTH lowercase hexadecimal digits. The search
// for other characters starts behind the prefix, whose own letters would fail it. This form is
// what keeps social players and guests apart at login.
bool isSocialToken(std::string_view token) {
    return token.starts_with(SOCIAL_TOKEN_PREFIX) && token.size() == SOCIAL_TOKEN_PREFIX.size() + TOKEN_LENGTH &&
           token.find_first_not_of("0123456789abcdef", SOCIAL_TOKEN_PREFIX.size()) == std::string_view::npos;
}

Json programmes(const Call& call) {
    Json list = Json::array();
    for (const Programme& programme : call.world.programmes) {
        // What the larger package takes off the price of each coin or token.
        const long packageDiscount = std::lround(100 - 100 / programme.packageMultiplier);
        // The size is read before the entry is added, so ids and indexes run 1, 2, 3 in the
        // world's order. The discount restates the multiplier: twice the coins for the same price
        // is 100 - 100 / 2 = 50 percent off each.
        list.push_back({{"id", list.size() + 1},
                        {"index", list.size() + 1},
                        {"status", programme.status},
                        {"dailyBonusFactor", programme.dailyBonusFactor},
                        {"coinsDiscountPercentage", packageDiscount},
                        {"tokensDiscountPercentage", packageDiscount},
                        {"shoppingItemsDiscountPercentage", programme.souvenirDiscountPercent},
                        {"requiredMiles", programme.requiredMiles},
                        {"requiredDays", programme.requiredDays},
                        {"facebookShareAssetLocation", call.picture("share/share_status.png")},
                        {"coinPackagesMultiplier", programme.packageMultiplier},
                        {"tokenPackagesMultiplier", programme.packageMultiplier}});
    }
    return list;
}

// Lists the gifts not yet taken. A gift holds either a booster or coins, told apart by its booster
// id, which is 0 for coins.
Json waitingGifts(const Call& call) {
    // The world must define the gift item, as the result is used unchecked. All gift boosters give
    // this one number of free spins.
    const int freeSpins = call.world.findItem(World::GIFT_ITEM_ID)->booster.freeSpins;
    Json list = Json::array();
    for (const FreeGift& gift : call.player.gifts) {
        // Null when the gift has no sender the world knows; the number is then 0 and the other
        // sender fields are null.
        const Friend* sender = call.world.findFriend(gift.sender);
        const bool isBooster = gift.boosterId != 0;
        list.push_back({{"id", gift.id},
                        {"senderId", sender ? call.world.numberOf(*sender) : 0},
                        {"senderFbId", sender ? Json(sender->id) : Json()},
                        {"senderName", sender ? Json(sender->name) : Json()},
                        {"fbRequestId", sender ? Json(std::to_string(gift.id) + "_" + sender->id) : Json()},
                        {"sentOn", timestampText(gift.sentAt)},
                        {"usedOn", nullptr},
                        {"status", "new"},
                        {"giftId", isBooster ? Json(gift.boosterId) : Json()},
                        {"coins", gift.coins},
                        {"tokens", 0},
                        {"freeSpins", isBooster ? freeSpins : 0}});
    }
    return list;
}

// Builds the player's own document. What the launch has just worked out, such as the daily bonus
// and a downgrade, comes from the news; the rest is read from the player and the world.
Json userData(const Call& call, const Launch& news) {
    const Player& player = call.player;
    Json status = record::frequentFlyerStatus(call);
    status["downgraded"] = news.downgraded;

    Json available = Json::array();
    for (const Destination& destination : call.world.destinations) {
        if (call.hasUnlocked(destination)) available.push_back(destination.id);
    }
    // The boosters of souvenirs come in a document of their own; the client would hold one named in both twice.
    std::vector<OwnedBooster> gifted = player.boosters;
    // Erased from a copy, so the player keeps the boosters of souvenirs.
    std::erase_if(gifted, [](const OwnedBooster& booster) { return booster.itemId != World::GIFT_ITEM_ID; });

    return {{"id", player.id},
            {"fbId", record::socialId(player)},
            {"name", record::displayName(call.world, player)},
            {"firstTimer", news.firstTimer},
            {"playerSince", monthText(player.joinedAt)},
            {"pageLiked", player.pageLiked},
            {"coins", player.coins},
            {"tokens", player.tokens},
            {"xp", player.xp},
            {"newDestinationViewed", player.newDestinationViewed},
            {"frequentFlyerStatus", status},
            {"frequentFlyerPrograms", programmes(call)},
            {"gifts", record::boosters(gifted)},
            {"freeGifts", waitingGifts(call)},
            {"badges", record::ownedBadges(call)},
            {"availableDestinations", available},
            {"dailyBonus",
             {{"dailyBonus", news.dailyBonus.base},
              {"totalDailyBonus", news.dailyBonus.total},
              {"dailyBonusDay", player.daysInARow},
              {"dailyBonusDayMultiplier", news.dailyBonus.dayMultiplier},
              {"dailyBonusPageLikedMultiplier", call.world.economy.pageLikedMultiplier},
              {"friendsPlaying", friendsPlaying(call)}}}};
}

} // namespace

// Makes a new player for each call. Only the hash is stored, so the token returned here is the
// client's one means of coming back as this guest.
Identity createGuest(Game& game, const Parameters&) {
    const std::string token = newToken();
    return {game.database.addPlayer(hashOf(token), newPlayer(game.world, true, game.now())), token};
}

Identity resumeGuest(Game& game, const Parameters& parameters) {
    const std::string& token = parameters.text("access_token");
    const std::optional<int> known = game.database.findPlayer(hashOf(token));
    // A social token is refused even if its hash is known, so a social player cannot be resumed as
    // a guest. The player's number may be read below only because a refusal leaves the function.
    refuseUnless(known && !isSocialToken(token), "This guest is not known.");
    return {*known, token};
}

Identity socialLogin(Game& game, const Parameters& parameters) {
    const std::string& token = parameters.text("access_token");
    refuseUnless(isSocialToken(token), "The social network does not know this token.");
    // A token seen before leads back to its player; one seen for the first time gets a new player
    // below, made with false where a guest is made with true.
    if (const std::optional<int> known = game.database.findPlayer(hashOf(token))) return {*known, token};
    return {game.database.addPlayer(hashOf(token), newPlayer(game.world, false, game.now())), token};
}

Json playerData(Call& call) {
    // Runs before any document is built, since userData needs its result and the player is to be
    // read as the launch leaves him.
    const Launch news = launch(call);
    const std::vector<Package>& sales = call.world.shop.dailySales;
    Json answer{{"UserData", userData(call, news)},
                {"CurrentLevelData", record::level(call, call.level())},
                {"ShoppingItems", Json::array({record::item(call, *call.world.findItem(World::GIFT_ITEM_ID))})},
                {"CurrencySale", record::package(call, sales[dayOf(call.now) % sales.size()])}};
    // The key is left out altogether when no promotion is waiting.
    if (const auto& promotion = news.promotion) {
        answer["Promotion"] = {{"promoId", promotion->id},
                               {"promoTitle", promotion->title},
                               {"bonusCoins", promotion->coins},
                               {"bonusTokes", promotion->tokens},
                               {"bonusMiles", promotion->miles}};
    }
    // Guests have no social account, so their answer goes without this document. Most flags are
    // looked up by name in the player's set; a liked page also counts as a liked game.
    if (const Player& player = call.player; !player.guest) {
        answer["SocialStatusData"] = {{"gameInstalled", true},
                                      {"gameBookmarked", player.socialFlags.contains("gameBookmarked")},
                                      {"gameLiked", player.pageLiked || player.socialFlags.contains("gameLiked")},
                                      {"subscribedToGameStream", player.socialFlags.contains("subscribedToGameStream")},
                                      {"allowPublishFromGame", player.socialFlags.contains("allowedPublishFromGame")}};
    }
    return answer;
}

// Describes the coming level, but maxXp is that of the current one, the experience at which the
// coming level begins.
Json nextLevel(Call& call) {
    const Level& next = call.world.levelAfter(call.level());
    return {{"LevelUpData",
             {{"id", next.index},
              {"levelIndex", next.index},
              {"maxXp", call.level().maxXp},
              {"levelUpBonus", next.bonus}}}};
}

Json badgeCatalogue(Call& call) {
    Json list = Json::array();
    for (const Badge& badge : call.world.badges) {
        // Each badge has two pictures that differ in their ending: for a picture named "x" they
        // are badge_x_on.png and badge_x_off.png.
        list.push_back({{"id", badge.id},
                        {"title", badge.title},
                        {"description", badge.description},
                        {"artLocation", call.picture("badge/badge_" + badge.picture + "_on.png")},
                        {"artLocationOff", call.picture("badge/badge_" + badge.picture + "_off.png")},
                        {"type", nameOf(badge.feat)},
                        {"level", badge.level},
                        {"quota", badge.quota}});
    }
    return {{"BadgeInventoryData", list}};
}

Json badgeViewed(Call& call) {
    const auto badge = std::ranges::find(call.world.badges, call.parameters.whole("achievement_id"), &Badge::id);
    // The end of the list is tested first, so hasEarned is not handed a badge that was not found.
    // An unknown badge and one not earned are refused in the same words.
    refuseUnless(badge != call.world.badges.end() && hasEarned(call, *badge), "You do not hold this badge.");
    call.player.viewedBadges.insert(badge->id);
    return Json::object();
}

Json newDestinationViewed(Call& call) {
    call.player.newDestinationViewed = true;
    return Json::object();
}

Json usePromotion(Call& call) {
    // Only the ending is compared, so the code may come as a longer address that closes with the
    // sharing path. Any other code is refused before a reward is given.
    refuseUnless(call.parameters.text("promo_code").ends_with(SHARING_PROMOTION_PATH), "There is no such promotion.");
    rewardSharing(call);
    return Json::object();
}

Json feedback(Call& call) {
    // Stored under the player's id with the time of the call, and the text is kept as it was sent.
    call.game.database.addFeedback(call.player.id, call.parameters.text("feedback_message"), call.now);
    return Json::object();
}

} // namespace vevizir::server::endpoint
