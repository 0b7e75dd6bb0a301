/*
 * Reads the player's document into UserModel and, for a separate gifts answer, adds further gifts
 * to it. UserDataParser first builds the item catalogue and checks the length of the lists, then
 * stores section by section, so a section that fails leaves the earlier ones stored. Gifts refer
 * to items of their own document, so both parsers read ShoppingItems before they build the gifts.
 * The frequent flyer programmes are returned to the caller instead of being stored. No event is
 * sent from here; that is left to the calling service.
 */
#include "game/service/player/UserDataParser.h"

#include "game/service/http/AnswerBounds.h"
#include "game/service/http/HTTPServiceAbstract.h"

namespace vevizir::inline service {

namespace {

// The catalogue in which the received boosters of the same document are looked up.
ItemList readShoppingItems(const Json& document) {
    // The length is checked first, so an over-long catalogue fails before any item is converted.
    return atMost(document["ShoppingItems"], most::CATALOGUE, "shopping items").map([](const Json& item) {
        return ItemVO::fromJson(item, "desc", "req");
    });
}

// Writes coins and tokens without any message, unlike applyBalances; UserDataLoaderService sends
// them once the whole document is stored.
void storeProfile(const Json& data, UserModel& user) {
    user.firstTimer = data["firstTimer"].flag();
    user.playerSince = data["playerSince"].text();
    user.appLiked = data["pageLiked"].flag();
    user.coins = data["coins"].number();
    user.tokens = data["tokens"].number();
    user.name = data["name"].text();
    user.fbId = data["fbId"].text();
    user.id = data["id"].integer();
    user.xp = data["xp"].number();
    user.newDestinationViewed = data["newDestinationViewed"].flag();
}

// Remaining miles and times are taken as text, so code that calculates with them has to convert
// them.
void storeFrequentFlyerStatus(const Json& status, UserModel& user) {
    user.frequentFlyerStatus = status["status"].text();
    user.frequentFlyerMilesRemaining = status["remainingMiles"].text();
    user.frequentFlyerDaysRemaining = status["remainingDays"].text();
    user.frequentFlyerHoursRemaining = status["remainingHours"].text();
    user.frequentFlyerMinutesRemaining = status["remainingMinutes"].text();
    user.isHighestFrequentFlyerProgram = status["highestProgram"].flag();
    user.isFrequentFlyerProgramDowngraded = status["downgraded"].flag();
    user.frequentFlyerCumulativeMiles = status["cumulativeMiles"].text();
}

void storeDailyBonus(const Json& bonus, UserModel& user) {
    user.dailyBonus = bonus["dailyBonus"].number();
    user.totalDailyBonus = bonus["totalDailyBonus"].number();
    user.dailyBonusDay = bonus["dailyBonusDay"].unsignedInteger();
    user.dailyBonusDayMultiplier = bonus["dailyBonusDayMultiplier"].number();
    user.dailyBonusPageLikedMultiplier = bonus["dailyBonusPageLikedMultiplier"].number();
    user.friendsPlaying = bonus["friendsPlaying"].unsignedInteger();
}

std::shared_ptr<PromotionVO> readPromotion(const Json& data) {
    // A promotion counts only with its id: a section with a promoTitle but no promoId gives null,
    // just like a missing section.
    if (!data.present() || !data["promoId"].present()) return nullptr;
    return std::make_shared<PromotionVO>(PromotionVO{
        .id = data["promoId"].integer(),
        .title = data["promoTitle"].text(),
        .bonusCoins = data["bonusCoins"].integer(),
        .bonusTokens = data["bonusTokes"].integer(), // as the server spells it
        .bonusMiles = data["bonusMiles"].integer(),
    });
}

std::shared_ptr<SocialStatusVO> readSocialStatus(const Json& data) {
    return std::make_shared<SocialStatusVO>(SocialStatusVO{
        .gameInstalled = data["gameInstalled"].flag(),
        .gameBookmarked = data["gameBookmarked"].flag(),
        .gameLiked = data["gameLiked"].flag(),
        .subscribedToGameStream = data["subscribedToGameStream"].flag(),
        .allowPublishFromGame = data["allowPublishFromGame"].flag(),
    });
}

std::shared_ptr<FrequentFlyerProgramVO> readProgram(const Json& data) {
    return std::make_shared<FrequentFlyerProgramVO>(FrequentFlyerProgramVO{
        .id = data["id"].unsignedInteger(),
        .index = data["index"].unsignedInteger(),
        .status = data["status"].text(),
        .dailyBonusFactor = data["dailyBonusFactor"].number(),
        .coinsDiscountPercentage = data["coinsDiscountPercentage"].number(),
        .tokensDiscountPercentage = data["tokensDiscountPercentage"].number(),
        .shoppingItemsDiscountPercentage = data["shoppingItemsDiscountPercentage"].number(),
        .coinPackagesMultiplier = data["coinPackagesMultiplier"].number(),
        .tokenPackagesMultiplier = data["tokenPackagesMultiplier"].number(),
        .requiredMiles = data["requiredMiles"].number(),
        .requiredDays = data["requiredDays"].number(),
        .facebookShareAssetLocation = data["facebookShareAssetLocation"].text(),
    });
}

} // namespace

UserDataResult UserDataParser::parse(std::string_view answer, UserModel& user) const {
    const Json document = readAnswer(answer);
    const ItemList items = readShoppingItems(document);
    const Json data = document.required("UserData");
    // Before anything is kept.
    atMost(data["gifts"], most::GIFTS, "boosters received");
    atMost(data["freeGifts"], most::GIFTS, "gifts waiting");
    atMost(data["availableDestinations"], most::DESTINATIONS, "destinations available");
    atMost(data["frequentFlyerPrograms"], most::CATALOGUE, "frequent flyer programmes");
    // The first write to the user: a missing UserData or CurrentLevelData or an over-long list
    // leaves the player as before.
    user.currentLevel = LevelVo::fromJson(document.required("CurrentLevelData"));

    storeProfile(data, user);
    storeFrequentFlyerStatus(data.required("frequentFlyerStatus"), user);
    // Replaces the gifts, whereas UserGiftsDataParser adds to them.
    user.gifts = GiftItemVO::listFromJson(data["gifts"], items);
    user.freeGifts = data["freeGifts"].map(FreeGiftItemVO::fromJson);
    // The section is required, so an answer without it fails here: profile, status and gifts are
    // then already new, while destinations and daily bonus are still the old ones.
    user.mergeBadges(OwnedBadge::listFromJson(data.required("badges"), *badgeCatalogue));
    user.availableDestinations = data["availableDestinations"];
    storeDailyBonus(data.required("dailyBonus"), user);

    // An answer without a promotion clears the old one, because null is assigned. The social
    // status and the currency sale below work the other way: when absent, they keep what an
    // earlier answer brought.
    user.promotion = readPromotion(document["Promotion"]);
    if (const Json status = document["SocialStatusData"]; status.present())
        user.socialStatus = readSocialStatus(status);
    if (auto sale = CurrencySaleVO::fromJson(document["CurrencySale"])) user.currencySale = std::move(sale);
    return {data["frequentFlyerPrograms"].map(readProgram)};
}

void UserGiftsDataParser::parse(std::string_view answer, UserModel& user) const {
    const Json document = readAnswer(answer);
    // Here the gifts are at the top of the document, not inside UserData.
    const Json gifts = atMost(document["gifts"], most::GIFTS, "boosters received");
    user.addGifts(GiftItemVO::listFromJson(gifts, readShoppingItems(document)));
    // Set last, so an answer that fails does not mark the gifts as loaded.
    user.allGiftsLoaded = true;
}

} // namespace vevizir::inline service
