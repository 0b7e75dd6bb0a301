#pragma once

#include "engine/core/Event.h"
#include "game/event/PayloadTypes.h"

#include <string>

// Every payload key of the game, each declared once with its type.
namespace vevizir::inline event::key {

// Launch and login
inline constexpr Key<std::string> configUrl{"configUrl"};
inline constexpr Key<bool> showGiftPostcardPopup{"showGiftPostcardPopup"};
inline constexpr Key<bool> alreadyParticipated{"alreadyParticipated"};
inline constexpr Key<bool> promoExpired{"promoExpired"};
inline constexpr Key<bool> auto_login{"auto_login"};         // the login started by itself, not from a button
inline constexpr Key<bool> facebook_login{"facebook_login"}; // the restarted game starts the social login by itself

// Loading
inline constexpr Key<std::shared_ptr<DisplayObject>> module{"module"}; // a feature's view, just created
inline constexpr Key<std::shared_ptr<ClassDomain>> domain{"domain"}; // where the classes of a loaded package are found
inline constexpr Key<unsigned> remainingItems{"remainingItems"};     // start-up items still awaited
inline constexpr Key<unsigned> totalItems{"totalItems"};
inline constexpr Key<unsigned> itemIndex{"itemIndex"}; // step of a load, 1 to 4
inline constexpr Key<double> bytesLoaded{"bytesLoaded"};
inline constexpr Key<double> bytesTotal{"bytesTotal"};
inline constexpr Key<double> percentage{"percentage"}; // 0 to 100: of a load, or of a scroll bar's range

// Failures and analytics
inline constexpr Key<std::string> error{"error"};
inline constexpr Key<std::shared_ptr<DisplayObject>> errorPopUpView{"errorPopUpView"};
inline constexpr Key<std::string> action{"action"};
inline constexpr Key<std::string> label{"label"};
inline constexpr Key<std::shared_ptr<DisplayObject>> view{"view"}; // the tracker's display root
inline constexpr Key<std::string> account{"account"};
inline constexpr Key<bool> productionMode{"productionMode"};

// The player
inline constexpr Key<double> coinsAmount{"coinsAmount"};   // the new balance, not the change
inline constexpr Key<double> tokensAmount{"tokensAmount"}; // the new balance, not the change
inline constexpr Key<double> xpAmount{"xpAmount"};
inline constexpr Key<double> minXp{"minXp"};
inline constexpr Key<double> maxXp{"maxXp"};
inline constexpr Key<std::shared_ptr<LevelVo>> levelData{"levelData"};
inline constexpr Key<std::string> frequentFlyerStatus{"frequentFlyerStatus"};
inline constexpr Key<std::string> remainingMiles{"remainingMiles"};
inline constexpr Key<std::string> remainingDays{"remainingDays"};
inline constexpr Key<bool> isHighestProgram{"isHighestProgram"};
inline constexpr Key<OwnedBadgeList> badgesOwned{"badgesOwned"};
inline constexpr Key<bool> firstLoad{"firstLoad"}; // the first badge list since start-up
inline constexpr Key<int> badgeId{"badgeId"};
inline constexpr Key<bool> appLiked{"appLiked"};

// Destinations
inline constexpr Key<DestinationList> destinations{"destinations"};
inline constexpr Key<std::shared_ptr<DestinationVO>> destination{"destination"};                 // the one to present
inline constexpr Key<std::shared_ptr<DestinationVO>> selectedDestination{"selectedDestination"}; // the one to open
inline constexpr Key<bool> closePrevious{"closePrevious"}; // a slot is open and must close first
inline constexpr Key<int> destinationId{"destinationId"};
inline constexpr Key<int> unlockedDestinationId{"unlockedDestinationId"};

// Pop-ups
inline constexpr Key<std::shared_ptr<DisplayObject>> panelOwner{"panelOwner"}; // the pop-up that a hide event removes
inline constexpr Key<std::string> message{"message"};
inline constexpr Key<bool> isCloseOnly{"isCloseOnly"};     // closed by its close button, not by its buy button
inline constexpr Key<bool> isSpinClick{"isSpinClick"};     // closed because the player asked for a spin
inline constexpr Key<bool> showNextPopUp{"showNextPopUp"}; // false ends the start-up chain
inline constexpr Key<bool> showOutOfTokensPopUp{"showOutOfTokensPopUp"};
inline constexpr Key<bool> showInviteFriendsPopUp{"showInviteFriendsPopUp"};
inline constexpr Key<bool> showCurrencySaleAfterClosing{"showCurrencySaleAfterClosing"};
inline constexpr Key<bool> forceDisplay{"forceDisplay"};
inline constexpr Key<bool> isInvalidPromo{"isInvalidPromo"};
inline constexpr Key<std::shared_ptr<PromotionVO>> promo{"promo"};
inline constexpr Key<bool> isLevelUpSale{"isLevelUpSale"};
/// the tokens fell short of a souvenir, not of a booster
inline constexpr Key<bool> collectionPurchase{"collectionPurchase"};
inline constexpr Key<std::string> placementType{"placementType"}; // where the in-app offer was raised
inline constexpr Key<bool> closeAndForget{"closeAndForget"};      // the in-app offer was raised with a destination open
inline constexpr Key<std::string> feedbackMessage{"feedbackMessage"};

// The slot
inline constexpr Key<std::shared_ptr<SlotModel>> gameModel{"gameModel"};
inline constexpr Key<std::shared_ptr<ReelModel>> reelModel{"reelModel"};
inline constexpr Key<double> freeSpins{"freeSpins"};
inline constexpr Key<bool> hideLines{"hideLines"};
inline constexpr Key<unsigned> linesSelected{"linesSelected"};
inline constexpr Key<double> jackpot{"jackpot"};
inline constexpr Key<double> betAmount{"betAmount"};           // per line
inline constexpr Key<double> shoppingItemId{"shoppingItemId"}; // the armed booster; absent or NaN without one
inline constexpr Key<double> giftItemId{"giftItemId"}; // the owned booster that pays for it; absent or NaN without one
inline constexpr Key<std::string> currencyType{"currencyType"}; // of a booster's price, or the player's own currency
inline constexpr Key<std::shared_ptr<SpinResultVO>> spinResult{"spinResult"};
inline constexpr Key<std::shared_ptr<GiftItemVO>> updatedGift{"updatedGift"};
inline constexpr Key<std::string> boosterType{"boosterType"};
inline constexpr Key<bool> multiLayer{"multiLayer"}; // another win pop-up shows at the same time
inline constexpr Key<std::vector<SymbolPosition>> symbolPositions{"symbolPositions"}; // the winning cells of one line
inline constexpr Key<std::vector<SymbolPosition>> bonusSymbols{"bonusSymbols"};
inline constexpr Key<std::vector<SymbolPosition>> scatterSymbols{"scatterSymbols"};
inline constexpr Key<std::shared_ptr<StarsData>> starsData{"starsData"};
inline constexpr Key<double> prize{"prize"}; // coins for all five stars

// The bonus game
inline constexpr Key<unsigned> levelIndex{"levelIndex"}; // also the player's level in a story action
inline constexpr Key<std::shared_ptr<BonusGameLevelVO>> nextLevel{"nextLevel"};
inline constexpr Key<unsigned> totalLevels{"totalLevels"};
inline constexpr Key<unsigned> symbolIndex{"symbolIndex"};
inline constexpr Key<std::string> labelTxt{"labelTxt"}; // HTML
inline constexpr Key<double> pointsWon{"pointsWon"};
inline constexpr Key<double> totalPointsWon{"totalPointsWon"};
inline constexpr Key<double> coinsWon{"coinsWon"}; // points, before they are multiplied by the bet
inline constexpr Key<double> tokensWon{"tokensWon"};
inline constexpr Key<std::vector<std::string>> shoppingItemsWon{"shoppingItemsWon"};

// The shop
inline constexpr Key<ShoppingType> shoppingType{"shoppingType"};
inline constexpr Key<ItemList> inventory{"inventory"};
inline constexpr Key<int> itemId{"itemId"};          // absent or 0 disarms the booster
inline constexpr Key<bool> autoSelect{"autoSelect"}; // the bar re-arms a booster by itself
inline constexpr Key<bool> unselectAll{"unselectAll"};
inline constexpr Key<bool> hide{"hide"};
inline constexpr Key<bool> hideNavigation{"hideNavigation"};
inline constexpr Key<bool> hideSouvenirsLabel{"hideSouvenirsLabel"};
inline constexpr Key<std::vector<int>> itemIds{"itemIds"};
inline constexpr Key<double> totalPriceInCoins{"totalPriceInCoins"};
inline constexpr Key<double> totalPriceInTokens{"totalPriceInTokens"};

// A confirmed souvenir purchase, with destinationId
inline constexpr Key<GiftList> purchasedItems{"purchasedItems"};
inline constexpr Key<double> remainingCoins{"remainingCoins"};
inline constexpr Key<double> remainingTokens{"remainingTokens"};
inline constexpr Key<OwnedBadgeList> badges{"badges"};
inline constexpr Key<bool> collectionCompleted{"collectionCompleted"};
inline constexpr Key<GiftList> collectionBoostersPrize{"collectionBoostersPrize"};
inline constexpr Key<double> collectionCoinsPrize{"collectionCoinsPrize"};

// Coin and token packages
inline constexpr Key<CurrencyPackageList> coinPackages{"coinPackages"};
inline constexpr Key<CurrencyPackageList> tokenPackages{"tokenPackages"};
inline constexpr Key<int> currencyPackageId{"currencyPackageId"};
inline constexpr Key<std::string> packageUrl{"packageUrl"};
inline constexpr Key<std::string> productUrl{"productUrl"};
inline constexpr Key<double> currencyExchange{"currencyExchange"};
inline constexpr Key<std::string> orderId{"orderId"};
inline constexpr Key<std::shared_ptr<device::Purchase>> orderData{"orderData"};

// Friends and invitations
inline constexpr Key<std::shared_ptr<FriendList>> friends{"friends"}; // FriendModel's own list
inline constexpr Key<FriendList> selectedFriends{"selectedFriends"};
inline constexpr Key<std::string> friendFbId{"friendFbId"};
inline constexpr Key<std::string> selectedUserFbId{"selectedUserFbId"};
inline constexpr Key<std::vector<std::string>> selectedFbUserIds{"selectedFbUserIds"};
inline constexpr Key<std::vector<std::string>> invitedFbUserIds{"invitedFbUserIds"};
inline constexpr Key<std::string> requestId{"requestId"};
inline constexpr Key<std::string> userIds{"userIds"}; // the recipients, joined by commas

// Free gifts
inline constexpr Key<std::vector<std::string>> giftedFbUserIds{"giftedFbUserIds"};
inline constexpr Key<std::vector<std::string>> recipientFbIds{"recipientFbIds"};
inline constexpr Key<std::string> fbRequestId{"fbRequestId"};
inline constexpr Key<std::string> giftType{"giftType"};
inline constexpr Key<std::string> freeGiftType{"freeGiftType"};
inline constexpr Key<bool> isFriendsPlaying{"isFriendsPlaying"};
inline constexpr Key<int> giftId{"giftId"};
inline constexpr Key<int> boosterId{"boosterId"}; // the owned booster that the gift holds, 0 for none
inline constexpr Key<bool> sendBack{"sendBack"};
inline constexpr Key<std::string> userMessage{"userMessage"};

// Story actions, with destinationId, freeSpins and levelIndex
inline constexpr Key<std::string> fbObjectType{"fbObjectType"};
inline constexpr Key<double> coins{"coins"};
inline constexpr Key<unsigned> ffpId{"ffpId"};

// Wall posts
inline constexpr Key<std::string> shareType{"shareType"};
inline constexpr Key<bool> isShareTransaction{"isShareTransaction"};
inline constexpr Key<std::string> destinationName{"destinationName"};
inline constexpr Key<std::string> coinsWonText{"coinsWonText"}; // the coins as the post shows them: "$1,250.00"
inline constexpr Key<double> spinsWon{"spinsWon"};
inline constexpr Key<std::string> newLevel{"newLevel"};
inline constexpr Key<std::string> milesTraveled{"milesTraveled"};
inline constexpr Key<std::string> ffpStatus{"ffpStatus"};
inline constexpr Key<std::string> promoUrl{"promoUrl"};
inline constexpr Key<std::string> facebookShareAssetLocation{"facebookShareAssetLocation"};
inline constexpr Key<std::string> fiveInARowFacebookShareAssetLocation{"fiveInARowFacebookShareAssetLocation"};
inline constexpr Key<std::string> jackpotFacebookShareAssetLocation{"jackpotFacebookShareAssetLocation"};
inline constexpr Key<std::string> megaWinFacebookShareAssetLocation{"megaWinFacebookShareAssetLocation"};
inline constexpr Key<std::string> freeSpinResultsFacebookShareAssetLocation{
    "freeSpinResultsFacebookShareAssetLocation"};

} // namespace vevizir::inline event::key
