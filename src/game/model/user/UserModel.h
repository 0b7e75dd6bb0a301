#pragma once

#include "engine/framework/Actor.h"
#include "game/model/badge/BadgeModel.h"
#include "game/model/offer/CurrencySaleVO.h"
#include "game/model/offer/PromotionVO.h"
#include "game/model/shopping/GiftItemVO.h"
#include "game/model/shopping/PostcardVO.h"
#include "game/model/user/LevelVo.h"
#include "game/model/user/SocialStatusVO.h"

namespace vevizir::inline model {

// The player. It announces its badges itself; whoever writes a balance, the experience, the level or the status sends
// the change event.
class UserModel : public Actor {
public:
    // Identity
    int id = 0;       // on the game server
    std::string fbId; // empty for a guest
    std::string name; // comes from outside: escape it before it goes into HTML
    std::string playerSince;
    bool firstTimer = false;

    // Balances and progress
    double coins = NOT_A_NUMBER;
    double tokens = NOT_A_NUMBER;
    double xp = NOT_A_NUMBER;              // miles travelled
    std::shared_ptr<LevelVo> currentLevel; // null until the player data has arrived
    Json availableDestinations;
    bool newDestinationViewed = false;

    // Frequent-flyer status; the figures stay the texts that the server sent
    double frequentFlyerProgramId = NOT_A_NUMBER;
    std::string frequentFlyerStatus;
    std::string frequentFlyerMilesRemaining; // to the next status
    std::string frequentFlyerDaysRemaining;  // with the hours and minutes: the time left in this period
    std::string frequentFlyerHoursRemaining;
    std::string frequentFlyerMinutesRemaining;
    std::string frequentFlyerCumulativeMiles; // within this period
    bool isHighestFrequentFlyerProgram = false;
    bool isFrequentFlyerProgramDowngraded = false;

    // Possessions
    GiftList gifts; // the owned boosters
    bool allGiftsLoaded = false;
    FreeGiftList freeGifts;
    PurchasedItemList purchasedItems;
    std::vector<std::shared_ptr<ReceivedPostcardVO>> receivedPostcards;

    // Today's bonus, in coins
    double dailyBonus = NOT_A_NUMBER;
    double totalDailyBonus = NOT_A_NUMBER; // after the multipliers
    unsigned dailyBonusDay = 0;            // of the run of consecutive days
    double dailyBonusDayMultiplier = NOT_A_NUMBER;
    double dailyBonusPageLikedMultiplier = NOT_A_NUMBER;
    unsigned friendsPlaying = 0;

    // Offers, each null when there is none
    std::shared_ptr<PromotionVO> promotion;
    std::shared_ptr<CurrencySaleVO> currencySale;
    std::shared_ptr<CurrencySaleVO> destinationCurrencySale;
    std::shared_ptr<CurrencySaleVO> levelUpCurrencySale;

    // The currency in which package prices are shown
    std::string currencyType = "USD";
    double currencyExchange = 1;

    // Launch flags
    bool showGiftPostcardPopup = false;
    bool promoExpired = false;
    bool alreadyParticipatedInPromo = false;

    // Social network
    bool appLiked = false;
    bool grantedPublishPermission = false;
    std::shared_ptr<SocialStatusVO> socialStatus;

    // The name, shortened towards `maxLength` characters. A long first word is never cut.
    std::string shortName(unsigned maxLength) const;

    bool hasSufficientCoins(double amount) const { return !(coins < amount); }
    bool hasSufficientTokens(double amount) const { return !(tokens < amount); }

    const OwnedBadgeList& badges() const { return _badges; }
    // Adds the badges that are not held yet. If there were any, BADGES_OWNED_UPDATED and SHOW_NEW_BADGES go out on the
    // module bus for each badge not yet viewed. The first list shows no new badges, and always ends with an update.
    void mergeBadges(const OwnedBadgeList& received);
    // How many badges the player has not seen.
    unsigned newBadges() const;
    void markBadgesAsViewed();
    void markBadgeAsViewed(int badgeId);

    void addGifts(const GiftList& added);
    void addPurchasedItem(std::shared_ptr<PurchasedItemVO> item) { purchasedItems.push_back(std::move(item)); }
    // The id of the first owned booster of that type that can pay for a spin; NaN when there is none.
    double getUnusedGiftIdByBoosterType(std::string_view boosterType) const;
    // Copies `status` and `usedOn` into the owned booster with that id or, failing that, the first of that item.
    void updateGift(const GiftItemVO& updated);

    // Accepts the free gift, unless it is used, and the booster that it holds.
    void collectFreeGift(int freeGiftId);
    // The free gifts that are still to be collected.
    FreeGiftList getNewGifts() const;
    bool hasNewGift() const { return !getNewGifts().empty(); }

private:
    OwnedBadgeList _badges;
    bool _badgesLoaded = false;
};

} // namespace vevizir::inline model
