/*
 * Offers the game's wording as compile-time constants for fixed texts and as static functions for
 * texts with names or amounts. Neither kind keeps state, so no TextModel object is needed and
 * calls may come in any order. A function that takes a double formats the number itself; one that
 * takes a string_view inserts finished text, which leaves separators and rounding to the caller.
 * Some texts break lines with newline characters and others with break tags, and the latter need a
 * field that reads markup.
 */
#pragma once

#include <string>
#include <string_view>

namespace vevizir::inline model {

// The game's own texts. Some carry the text fields' small HTML subset; an argument goes in as it is, so the caller
// formats amounts, and escapes a name from outside that is bound for an HTML field.
class TextModel {
public:
    // Lobby
    static constexpr auto RequiredLevelText = "NEED LEVEL ";
    // Takes the name in any letter case; the sentence comes out in capitals throughout.
    static std::string NewsTickerNextFlightReady(std::string_view destinationName);

    // Profile and badges
    static std::string BadgesInfo(double owned, double total);
    // Fills three lines, the middle one empty.
    static std::string NewAwardedBadgesInfo(double count);
    // Gives "souvenir" for exactly 1 and "souvenirs" for all other counts, 0 included.
    static std::string GiftsInfo(double count);
    static std::string PostcardsInfo(double count);
    // Pass the bare figure, as the word "miles" is added: "1,250" reads "1,250 miles".
    static std::string TokensTraveledInfo(std::string_view miles);
    static std::string NextDestinationInfo(std::string_view destinationName);

    // Frequent-flyer programme
    static std::string FrequentFlyerStatus(std::string_view miles, std::string_view days);
    // Has no place for miles or days, unlike FrequentFlyerStatus, as there is no higher status to
    // count towards.
    static constexpr auto HighestfrequentFlyerStatus =
        "<font color='#FFFF87'>CONGRATULATIONS!</font> You have achieved our highest status!";
    static std::string FFPUpgradePopUpMemberTitle(std::string_view status);
    static std::string FFPUpgradePopUpMemberDescription(std::string_view miles);
    // Pass bare factors, since the "x" is already in the text: "2" reads "x2".
    static std::string FFPUpgradePopUpStatusBenefits(std::string_view coinMultiplier, std::string_view tokenMultiplier,
                                                     std::string_view dailyBonusFactor);
    // Status first, then days. FFPDowngradePopUpMilesNeeded has the status last, and a call with
    // the two exchanged still compiles.
    static std::string FFPUpgradePopUpStatusActivePeriod(std::string_view status, std::string_view days);
    static std::string FFPUpgradePopUpMemberSince(std::string_view date);
    // The figure is a number of days without its unit, which the text adds in capitals.
    static std::string FFPDetailsReviewInfo(std::string_view days);
    static std::string FFPDowngradePopUpExpiresIn(std::string_view status);
    static std::string FFPDowngradePopUpMilesNeeded(std::string_view miles, std::string_view status);

    // Tutorial; a guest, or a player without a name, is greeted without one
    static std::string TutorialLobbyText(std::string_view name);

    // Slot and bonus game
    static constexpr auto InsufficientCoinsToBuyGameShoppingItem = "You do not have enough coins to use this item.";
    static constexpr auto InsufficientTokensToBuyGameShoppingItem = "You do not have enough tokens to use this item.";
    // Takes both figures as text, whereas the struct of the same name in a spin result holds
    // doubles that start as NaN. Inside this class the plain name means this function and hides
    // the struct.
    static std::string FreeSpinResults(std::string_view coins, std::string_view spins);
    static constexpr auto BonusGameLoseText = "No Prize";
    static constexpr auto BonusGameGameOverText = "Game Over";
    // The prize texts put the amount on a line of its own above its unit, so pass the amount
    // alone.
    static std::string BonusGameWinCoinsText(std::string_view points);
    static std::string BonusGameWinTokensText(std::string_view tokens);
    static std::string BonusGameWinShoppingItemText(std::string_view count);
    static std::string BonusGameWinResultsCoinsText(std::string_view coins);
    // Displays a multiplication without doing it: `coins` must already be `points` times `bet`.
    // The dollar signs before the bet and the coins are added here.
    static std::string BonusGameWinResultsExplanationText(std::string_view points, std::string_view bet,
                                                          std::string_view coins);

    // Shop, collections and currency
    static constexpr auto ShoppingInventoryLoading = "Loading inventory...";
    // Buying an item, a whole collection or currency each has one text for the wait and another
    // for success; keep the pairs together when one is reworded.
    static constexpr auto PurchasingCollectionItem = "Purchasing collection item...";
    static constexpr auto PurchasingCollection = "Purchasing collection...";
    static constexpr auto CollectionItemPurchasedSuccessfully = "Item purchased successfully!";
    static constexpr auto CollectionPurchasedSuccessfully = "Collection purchased successfully!";
    static constexpr auto BuyCurrencyProcessingTransaction = "Processing transaction...";
    static constexpr auto BuyCurrencyTransactionSuccessfull = "Transaction processed successfully!";
    static constexpr auto RequestPublishPermission = "Requesting publish permission...";
    // This one announces WIN X2 boosters and the next one SPIN X3 boosters. The number in the
    // function's name is not the multiplier.
    static std::string CollectionsBooster1Prize(double count);
    static std::string CollectionsBooster2Prize(double count);
    // Gives the complete sentence. RequiredLevelText is only its beginning, and the space at its
    // end separates a number that is appended to it.
    static std::string GiftItemLevelNeededToUnlock(double level);

    // Errors and promotions
    static constexpr auto ErrorPopUpWiFiErrorTitle = "INTERNET REQUIRED";
    // Contains colour markup, so it needs an HTML field, while its title is plain text.
    static constexpr auto ErrorPopUpWiFiErrorMessage =
        "PLEASE <font color='#E8FFA6'>CONNECT TO THE INTERNET</font> TO CONTINUE PLAYING.";
    static constexpr auto ErrorPopUpErrorTitle = "CONNECTION FAILURE";
    static constexpr auto ErrorPopUpErrorMessage = "WE APPOLOGIZE FOR THE INCONVENIENCE.<br/>TO FIX THE PROBLEM TRY "
                                                   "<font color='#E8FFA6'>RESTARTING THIS APPLICATION</font>.";
    static constexpr auto ErrorPopUpSessionExpiredTitle = "SESSION EXPIRED";
    // Starts with a break tag, which moves the message down by one line in its field.
    static constexpr auto ErrorPopUpSessionExpiredMessage =
        "<br/>PLEASE <font color='#E8FFA6'>RESTART THIS APPLICATION</font> TO RESET YOUR SESSION AND CONTINUE PLAYING";
    // Lines are broken by hand with newlines, so a longer wording needs its breaks placed anew.
    static constexpr auto PromotionAlreadyClaimed = "You have\nalready claimed\nthis promotion.";
    static constexpr auto PromotionExpired = "This promotion\nhas expired.";
    static constexpr auto SavedLoginUnreadable =
        "Your saved login\ncould not be read.\nIt is kept aside\nin the game's folder.";

    // Gifts and invitations
    static constexpr auto SendingInvitation = "Sending invitation...";
    static constexpr auto InvitationSentSuccessfully = "Invitation sent successfully!";
    static constexpr auto SendingFreeGift = "Sending free gifts...";
    static constexpr auto FreeGiftSentSuccessfully = "Free gifts sent successfully!";
    // The sentence starts at its verb and does not say who sent the gift.
    static std::string FreeGiftDescription(std::string_view gift);

    // Requests through the social network. Every ...Msg keeps only the first word of the name.
    static constexpr auto FacebookInvitationTitle = "Join me on Vevizir";
    static constexpr auto FacebookInvitationMsg = "Join me on Vevizir Travel Didaz and get a free gift.";
    // The title keeps the full name, and only the message shortens it.
    static std::string FacebookSouvenirTitle(std::string_view name);
    static std::string FacebookSouvenirMsg(std::string_view name);

    // Wall posts
    static constexpr auto FacebookTagLine = "Play slots and travel the world.";
    static std::string FacebookDestinationUnlockedTitle(std::string_view destination);
    // Pass the player's full name; shortening it beforehand gains nothing, as the first word of a
    // single word is that word.
    static std::string FacebookDestinationUnlockedMsg(std::string_view name, std::string_view destination);
    static std::string FacebookDestinationUnlockedShareTitle(std::string_view destination);
    static std::string FacebookDestinationUnlockedShareMsg(std::string_view name, std::string_view destination);
    static constexpr auto FacebookLevelUpTitle = "First 5 clickers get FREE COINS";
    // Miles come before the level, both as finished text, so "1,250" and "12" read "traveled 1,250
    // miles and reached Level 12".
    static std::string FacebookLevelUpMsg(std::string_view name, std::string_view miles, std::string_view level);
    static constexpr auto FacebookFiveInARowTitle = "Five In a Row Golden Win";
    static std::string FacebookFiveInARowMsg(std::string_view name, std::string_view destination);
    static constexpr auto FacebookMegaWinTitle = "Mega Win";
    // Coins are the last argument although the sentence names them before the destination.
    static std::string FacebookMegaWinMsg(std::string_view name, std::string_view destination, std::string_view coins);
    static constexpr auto FacebookFreeSpinResultsTitle = "Free Spins";
    // Takes coins and spins in the same order as FreeSpinResults, after the name.
    static std::string FacebookFreeSpinResultsMsg(std::string_view name, std::string_view coins,
                                                  std::string_view spins);
    static constexpr auto FacebookFFPUpgradeTitle = "VIP Traveler";
    static std::string FacebookFFPUpgradeMsg(std::string_view name, std::string_view status);
    static constexpr auto FacebookFFPUpgradeShareTitle = "VIP Traveler";
    // Gives the same text as FacebookFFPUpgradeMsg, and the two titles are equal as well. Having
    // its own name lets the shared post be reworded without touching the other callers.
    static std::string FacebookFFPUpgradeShareMsg(std::string_view name, std::string_view status);
};

} // namespace vevizir::inline model
