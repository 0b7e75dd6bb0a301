/*
 * Fetches the configuration document and copies its members into the shared GameModel, where other
 * services find their addresses. Tables pair the name of a member with a field of the model, and
 * store walks one table over one object of the document. The parser throws on a refusal or a
 * missing section; guarded then reports it, and GAME_CONFIG_DATA_RECEIVED goes out only once the
 * whole document is stored. The addresses kept here are also those that mayAct compares a GET
 * with, to tell a plain read from a request that may act.
 */
#include "game/service/login/GameConfigDataLoaderService.h"

#include "game/event/ClientEvent.h"
#include "game/service/tracking/TrackingService.h"

#include <variant>

namespace vevizir::inline service {

namespace {

// A member of the document, and where it is kept.
struct Entry {
    // The name as the server writes it, which need not be the field's: updatePageLikedUrl is kept
    // in userUpdatePageLikedUrl, and spinUrl in spinRequestUrl.
    std::string_view member;
    // The alternative held here chooses the assign overload, so a table lists addresses and plain
    // texts alike, without saying which is which.
    std::variant<Address GameModel::*, std::string GameModel::*> property;
};

constexpr Entry HOSTS_AND_PLAYER[] = {
    {"facebookAppUrl", &GameModel::facebookAppUrl},
    {"appDomain", &GameModel::appDomain},
    {"facebookNamespace", &GameModel::facebookNamespace},
    {"assetBucketDomain", &GameModel::assetBucketDomain},
    {"appBucketDomain", &GameModel::appBucketDomain},
    {"assetBucketCrossdomainUrl", &GameModel::assetBucketCrossdomainUrl},
    {"appBucketCrossdomainUrl", &GameModel::appBucketCrossdomainUrl},
    {"appCrossdomainUrl", &GameModel::appCrossdomainUrl},
    {"userAuthDataUrl", &GameModel::userAuthDataUrl},
    {"mobileUserAuthDataUrl", &GameModel::mobileUserAuthDataUrl},
    {"guestAuthDataUrl", &GameModel::guestAuthDataUrl},
    {"createGuestDataUrl", &GameModel::createGuestDataUrl},
    {"userDataUrl", &GameModel::userDataUrl},
    {"userGiftsUrl", &GameModel::userGiftsUrl},
    {"userAcceptGiftUrl", &GameModel::userAcceptGiftUrl},
    {"userCreateFreeGift", &GameModel::userCreateFreeGift},
    {"userCollectFreeGiftUrl", &GameModel::userCollectFreeGiftUrl},
    {"updatePageLikedUrl", &GameModel::userUpdatePageLikedUrl},
    {"giftedFbUsersUrl", &GameModel::giftedFbUsersUrl},
    {"userAcceptPostcardUrl", &GameModel::userAcceptPostcardUrl},
    {"currencyAmountUpdateUrl", &GameModel::currencyAmountUpdateUrl},
    {"viewedNewDestinationUrl", &GameModel::viewedNewDestinationUrl},
    {"postBadgeStatusUpdateUrl", &GameModel::postBadgeStatusUpdateUrl},
    {"destinationDataUrl", &GameModel::destinationDataUrl},
    {"friendsLeaderboardDataUrl", &GameModel::friendsLeaderboardDataUrl},
};

// Looked up inside the Shopping object, not in GameData itself. PlainReads names the first two by
// that place, as in Shopping/gameShopInventoryDataUrl.
constexpr Entry SHOPPING[] = {
    {"gameShopInventoryDataUrl", &GameModel::gameShopInventoryDataUrl},
    {"giftShopInventoryDataUrl", &GameModel::giftShopInventoryDataUrl},
    {"postcardInventoryDataUrl", &GameModel::postcardInventoryDataUrl},
    {"gameShopBuyRequestUrl", &GameModel::gameShopBuyRequestUrl},
    {"giftShopBuyRequestUrl", &GameModel::giftShopBuyRequestUrl},
    {"collectionBuyRequestUrl", &GameModel::collectionBuyRequestUrl},
    {"postcardBuyRequestUrl", &GameModel::postcardBuyRequestUrl},
    {"checkAmountForGiftUrl", &GameModel::checkAmountForGiftUrl},
};

// Read from GameData itself, like the first table.
constexpr Entry PLAYING_AND_FRIENDS[] = {
    {"slotDataUrl", &GameModel::slotDataUrl},
    {"reelDataUrl", &GameModel::reelDataUrl},
    {"spinUrl", &GameModel::spinRequestUrl},
    {"endGameUrl", &GameModel::endGameUrl},
    {"socialBarDataUrl", &GameModel::socialBarDataUrl},
    {"levelUpDataUrl", &GameModel::levelUpDataUrl},
    {"badgeInventoryDataUrl", &GameModel::badgeInventoryDataUrl},
    {"currencyPackagesDataUrl", &GameModel::currencyPackagesDataUrl},
    {"leaderboardDataUrl", &GameModel::leaderboardDataUrl},
    {"closestPlayerDataUrl", &GameModel::closestPlayerDataUrl},
    {"recentWinnerDataUrl", &GameModel::recentWinnerDataUrl},
    {"invitationsUrl", &GameModel::invitationsUrl},
    {"invitedFbUsersUrl", &GameModel::invitedFbUsersUrl},
    {"updateSocialStatusUrl", &GameModel::updateSocialStatusUrl},
    {"postUseAutoPromotionUrl", &GameModel::postUseAutoPromotionUrl},
    {"postFeedbackUrl", &GameModel::postFeedbackUrl},
    {"postBonusGameResultsUrl", &GameModel::postBonusGameResultsUrl},
};

// Looked up inside the OpenGraph object, whose short names, such as level, would say little
// outside it.
constexpr Entry OPEN_GRAPH[] = {
    {"hitFiveInARow", &GameModel::hitFiveInARow},
    {"isFrequentFlyer", &GameModel::isFrequentFlyer},
    {"playingDestination", &GameModel::playingDestination},
    {"playingBonusGame", &GameModel::playingBonusGame},
    {"goUpLevel", &GameModel::goUpLevel},
    {"winBigWin", &GameModel::winBigWin},
    {"winMegaWin", &GameModel::winMegaWin},
    {"winFreeSpin", &GameModel::winFreeSpin},
    {"frequentFlyer", &GameModel::frequentFlyer},
    {"destination", &GameModel::destination},
    {"bonusGame", &GameModel::bonusGame},
    {"level", &GameModel::level},
    {"bigWin", &GameModel::bigWin},
    {"megaWin", &GameModel::megaWin},
    {"fiveInARow", &GameModel::fiveInARow},
    {"freeSpin", &GameModel::freeSpin},
};

// The text is passed on as an optional, since an Address can be unset: mayAct asks isSet before it
// compares one.
void assign(Address& address, const Json& value) {
    address = value.optionalText();
}

void assign(std::string& text, const Json& value) {
    text = value.text();
}

// For the entry of spinUrl, visit hands the lambda the pointer to spinRequestUrl, and assign puts
// object["spinUrl"] into game.spinRequestUrl. No entry is skipped for want of its member; what an
// absent one becomes is up to assign.
void store(const Json& object, std::span<const Entry> entries, GameModel& game) {
    for (const Entry& entry : entries) {
        std::visit([&](auto property) { assign(game.*property, object[entry.member]); }, entry.property);
    }
}

} // namespace

// Fields are set as the sections are met, not gathered first. A missing GameData or
// assetBucketDomain throws before the model is touched; a missing Shopping, Modules or OpenGraph
// throws after the fields above it have been set.
void GameConfigDataParser::parse(std::string_view answer, GameModel& game) const {
    const Json document = readAnswer(answer);
    const Json data = document.required("GameData");
    // Without it the game counts as not configured, and would drop every login without a word.
    data.required("assetBucketDomain");

    store(data, HOSTS_AND_PLAYER, game);
    store(data.required("Shopping"), SHOPPING, game);
    assign(game.externalAssetsLocation, data["externalAssetsUrl"]);
    assign(game.bonusGameModuleUrl, data.required("Modules")["bonusGameModuleUrl"]);
    store(data, PLAYING_AND_FRIENDS, game);
    // These two stand beside GameData at the top of the document, not within it, as does
    // showInAppAd below.
    assign(game.fbClientId, document["fbClientId"]);
    assign(game.billingServiceId, document["billingServiceId"]);
    store(data.required("OpenGraph"), OPEN_GRAPH, game);

    const Json showInAppAd = document["showInAppAd"];
    // Only the text "false" turns this off; a missing member or a value that is not a text leaves
    // it on.
    game.showInAppAd = !(showInAppAd.isText() && showInAppAd.text() == "false");
}

void GameConfigDataLoaderService::requestData(const std::string& configUrl) {
    // Sent before the address is checked, so it counts attempts, even one whose address cannot be
    // requested.
    moduleBus.send(trackingEvent(TrackingService::ACTION_LOAD_GAME_DATA, TrackingService::LABEL_LOADING));
    request(configUrl);
}

void GameConfigDataLoaderService::handleLoadComplete(const std::string& answer) {
    // Sent before the answer is parsed: it marks that an answer arrived, even one that proves to
    // be a refusal or not JSON.
    moduleBus.send(trackingEvent(TrackingService::ACTION_LOAD_GAME_DATA, TrackingService::LABEL_LOADED));
    guarded([&] {
        parser->parse(answer, *game);
        contextBus.send(ClientEvent::GAME_CONFIG_DATA_RECEIVED);
    });
}

} // namespace vevizir::inline service
