#pragma once

#include "game/model/game/Address.h"
#include "game/model/game/FrequentFlyerProgramVO.h"
#include "game/model/user/LevelVo.h"

#include <cstdint>

namespace vevizir::inline model {

// The start-up configuration of one run, with every endpoint of the game server, and what the run learns on logging in.
// An Address is read by calling it: game->userDataUrl().
class GameModel {
public:
    static constexpr auto URL_PROTOCOL = "http://";
    static constexpr auto CURRENCY_TYPE_COINS = "coins";
    static constexpr auto CURRENCY_TYPE_MILES = "tokens";
    static constexpr std::uint32_t totalItemsWaitngToBeLoaded = 5;

    // Login state; a token that the run does not have is empty
    std::string accessToken; // of the social network
    std::string guestAccessToken;
    std::string authenticityToken; // goes with every POST
    bool isGuest = false;

    // The start-up items still awaited. It wraps when lowered past 0, so that game ready comes once a run.
    std::uint32_t itemsWaitngToBeLoaded = totalItemsWaitngToBeLoaded;

    FrequentFlyerProgramList frequentFlyerPrograms;
    std::shared_ptr<LevelUpVO> levelUpData;

    // Domains and settings
    Address appDomain{URL_PROTOCOL};
    Address assetBucketDomain{URL_PROTOCOL};
    Address appBucketDomain;
    Address bonusGameModuleUrl{&appBucketDomain};
    std::string externalAssetsLocation; // the configuration's `externalAssetsUrl`
    std::string appCrossdomainUrl;
    std::string assetBucketCrossdomainUrl;
    std::string appBucketCrossdomainUrl;
    std::string facebookAppUrl; // the default link of wall posts
    std::string fbClientId;
    std::string billingServiceId;
    bool showInAppAd = false;

    // Login
    Address createGuestDataUrl{&appDomain};
    Address guestAuthDataUrl{&appDomain};
    Address mobileUserAuthDataUrl{&appDomain};
    Address userAuthDataUrl{&appDomain};

    // The player
    Address userDataUrl{&appDomain};
    Address userGiftsUrl{&appDomain};
    Address levelUpDataUrl{&appDomain};
    Address badgeInventoryDataUrl{&appDomain};
    Address postBadgeStatusUpdateUrl{&appDomain};
    Address viewedNewDestinationUrl{&appDomain};
    Address postUseAutoPromotionUrl{&appDomain};
    Address postFeedbackUrl{&appDomain};

    // Playing
    Address destinationDataUrl{&appDomain};
    Address slotDataUrl{&appDomain};
    Address reelDataUrl{&appDomain};
    Address spinRequestUrl{&appDomain};
    Address postBonusGameResultsUrl{&appDomain};
    Address endGameUrl{&appDomain};

    // Friends and rankings
    Address invitedFbUsersUrl{&appDomain};
    Address giftedFbUsersUrl{&appDomain};
    Address invitationsUrl{&appDomain};
    Address userCreateFreeGift{&appDomain};
    Address userCollectFreeGiftUrl{&appDomain};
    Address userUpdatePageLikedUrl{&appDomain};
    Address leaderboardDataUrl{&appDomain};
    Address friendsLeaderboardDataUrl{&appDomain};
    Address recentWinnerDataUrl{&appDomain};

    // Shops
    Address currencyPackagesDataUrl{&appDomain};
    Address currencyAmountUpdateUrl{&appDomain, "_android"};
    Address gameShopInventoryDataUrl{&appDomain};
    Address giftShopInventoryDataUrl{&appDomain};
    Address gameShopBuyRequestUrl{&appDomain};
    Address giftShopBuyRequestUrl{&appDomain};
    Address collectionBuyRequestUrl{&appDomain};

    // Configured, but never requested
    Address userAcceptPostcardUrl{&appDomain};
    Address userAcceptGiftUrl{&appDomain};
    Address socialBarDataUrl{&appDomain};
    Address closestPlayerDataUrl{&appDomain};
    Address updateSocialStatusUrl{&appDomain};
    Address postcardInventoryDataUrl{&appDomain};
    Address postcardBuyRequestUrl{&appDomain};
    Address checkAmountForGiftUrl{&appDomain};

    // The namespace and the actions of the social network's stories
    Address facebookNamespace;
    Address playingDestination{&facebookNamespace};
    Address playingBonusGame{&facebookNamespace};
    Address hitFiveInARow{&facebookNamespace};
    Address winMegaWin{&facebookNamespace};
    Address winBigWin{&facebookNamespace};
    Address winFreeSpin{&facebookNamespace};
    Address isFrequentFlyer{&facebookNamespace};
    Address goUpLevel{&facebookNamespace};

    // The objects of those stories
    Address destination{&appDomain};
    Address bonusGame{&appDomain};
    Address fiveInARow{&appDomain};
    Address megaWin{&appDomain};
    Address bigWin{&appDomain};
    Address freeSpin{&appDomain};
    Address frequentFlyer{&appDomain};
    Address level{&appDomain};

    // Whether the configuration has arrived, without which no login can be requested.
    bool isConfigured() const { return assetBucketDomain.isSet(); }

    // The device's variant of the external asset package.
    std::string externalAssetsUrl() const;
    // The picture of a gift from the game itself. No protocol is put before the bucket's domain.
    std::string vevizirLogoUrl() const;

    // Ignores letter case; null when no programme has that name.
    std::shared_ptr<FrequentFlyerProgramVO> getFrequentFlyerProgramByStatusName(std::string_view status) const;

    // The graph paths of the stories: the action, then the escaped address of its object.
    std::string getPlayingDestination(double destinationId) const;
    std::string getPlayingBonusGame(double destinationId) const;
    std::string getHitFiveInARow(double destinationId, double coins) const;
    std::string getWinMegaWin(double destinationId, double coins) const;
    std::string getWinBigWin(double destinationId, double coins) const;
    std::string getWinFreeSpin(double destinationId, double freeSpins) const;
    std::string getIsFrequentFlyer(double programId) const;
    std::string getGoUpLevel(double levelIndex, double miles) const;
};

} // namespace vevizir::inline model
