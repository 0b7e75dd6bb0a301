/*
 * Builds the JSON records that several endpoints put in their answers, from the player in the call
 * and the fixed data of the world. The functions only read, so an endpoint must apply its rules
 * first and build its records afterwards, or the client is shown the state before the change.
 * Larger records are put together from smaller ones, as balances() is from ownedBadges().
 */
#include "server/api/Records.h"

#include "server/rules/Progress.h"
#include "server/rules/Shopping.h"

#include <fmt/format.h>

namespace vevizir::server::record {

Json socialId(const Player& player) {
    return player.guest ? Json() : Json(fmt::format("{}{}", PLAYER_ID_PREFIX, player.id));
}

std::string displayName(const World& world, const Player& player) {
    // All players who are not guests share the one name that the world gives.
    return player.guest ? "Guest" : world.socialPlayerName;
}

Json level(const Call& call, const Level& level) {
    const Level& next = call.world.levelAfter(level);
    // The last level has no higher one after it, which the comparison of the indices detects; its
    // next bonus is then zero rather than its own bonus again.
    return {{"id", level.index},
            {"levelIndex", level.index},
            {"maxBet", level.maxBet},
            {"minXp", level.minXp},
            {"maxXp", level.maxXp},
            {"levelUpBonus", level.bonus},
            {"nextLevelUpBonus", next.index > level.index ? next.bonus : Amount()},
            {"facebookShareAssetLocation", call.picture("share/share_level_up.png")},
            {"postcardCoinsBonus", 0},
            {"postcardTokensBonus", 0}};
}

Json frequentFlyerStatus(const Call& call) {
    const FrequentFlyer& flyer = call.player.flyer;
    // Null on the highest programme, which then reports no miles to go. Below it the difference is
    // held at zero, so a player who already has more miles than the next one requires does not get
    // a negative number.
    const Programme* next = nextProgramme(call);
    // Split below into whole days, the hours left over and the minutes left over: 26 hours and 5
    // minutes become 1, 2 and 5. Seconds are dropped.
    const Time left = timeLeftInPeriod(call);
    return {{"id", flyer.programme + 1},
            {"status", call.programme().status},
            {"remainingMiles", next ? std::max(next->requiredMiles - flyer.miles, Amount()) : Amount()},
            {"remainingDays", left / DAY},
            {"remainingHours", left % DAY / HOUR},
            {"remainingMinutes", left % HOUR / MINUTE},
            {"highestProgram", next == nullptr},
            {"cumulativeMiles", flyer.miles}};
}

Json ownedBadges(const Call& call) {
    Json owned = Json::array();
    for (const Badge& badge : call.world.badges) {
        // Whether a badge is owned is worked out anew from the player for each answer; of the two,
        // only the viewing is looked up in a stored set. The list keeps the world's order.
        if (!hasEarned(call, badge)) continue;
        owned.push_back({{"badgeId", badge.id},
                         {"badgeType", nameOf(badge.feat)},
                         {"badgeLevel", badge.level},
                         {"badgeViewed", call.player.viewedBadges.contains(badge.id) ? "t" : "f"}});
    }
    return owned;
}

Json balances(const Call& call) {
    return {
        {"UserData", {{"coins", call.player.coins}, {"tokens", call.player.tokens}, {"badges", ownedBadges(call)}}}};
}

// The inventories and the player's documents name the description and the destination differently; this has both.
Json item(const Call& call, const Item& item) {
    Json json{{"id", item.id},
              {"name", item.booster.name},
              {"giftName", item.souvenir},
              {"description", item.booster.label},
              {"desc", item.booster.label},
              {"status", "available"},
              {"boosterType", item.booster.type},
              {"priceInTokens", souvenirPrice(call, item)},
              {"priceInCoins", 0},
              {"boosterPriceInTokens", item.booster.tokensPerUse},
              {"boosterPriceInCoins", 0}};
    // An item whose destination is not found, such as the gift item, keeps the status "available"
    // and gets neither a destination nor a picture.
    if (const Destination* home = call.world.findDestination(item.destination)) {
        if (!call.hasUnlocked(*home)) json["status"] = "locked";
        json["destination"] = json["req"] = Json{{"id", home->id}, {"name", home->name}};
        // The picture is found by the destination's folder and the item's number, not its id:
        // folder "rome" and number 3 give souvenir/souvenir_rome_3.png.
        json["artLocation"] = json["facebookShareArtLocation"] =
            call.picture(fmt::format("souvenir/souvenir_{}_{}.png", home->folder, item.number));
    }
    return json;
}

// One that is not collected yet is "new": the client would count a "viewed" one as owned, and again on collecting it.
Json booster(const OwnedBooster& booster) {
    // A time of 0 stands for a booster that is still unused. Use outranks collection in the status
    // below, so a used one is "used" whether or not it was collected.
    const bool used = booster.usedAt != 0;
    const char* status = booster.collected ? "accepted" : "new";
    return {{"id", booster.id},
            {"senderId", 0},
            {"senderFbId", nullptr},
            {"senderName", nullptr},
            {"sentOn", timestampText(booster.receivedAt)},
            {"usedOn", used ? Json(timestampText(booster.usedAt)) : Json()},
            {"status", used ? "used" : status},
            {"itemId", booster.itemId}};
}

Json boosters(const std::vector<OwnedBooster>& boosters) {
    Json list = Json::array();
    for (const OwnedBooster& each : boosters) list.push_back(booster(each));
    return list;
}

Json package(const Call& call, const Package& package) {
    Json json{{"id", package.id},
              {"title", package.title},
              {"description", package.description},
              {"currencyType", package.currency},
              {"price", package.price},
              {"currencyAmount", package.amount},
              {"freeCurrencyAmount", package.free},
              {"bonusCurrencyAmount", frequentFlyerBonus(call, package)},
              {"totalCurrencyAmount", totalAmount(call, package)},
              {"imageUrl", call.picture("sale/package_" + package.currency + ".png")},
              {"productUrl", fmt::format("currency_package_{}", package.id)}};
    // The key is left out for an ordinary package, not sent as null.
    if (package.isSale()) json["saleImageUrl"] = call.picture("sale/" + package.saleArt);
    return json;
}

} // namespace vevizir::server::record
