/*
 * Builds the variable texts by putting arguments into fixed sentences with fmt::format. Each
 * member function stands alone and returns a new string, so nothing carries over between calls.
 * Counts given as numbers pass through numberToText, while other figures arrive as finished text.
 * Messages about a player shorten the name through firstWord. Only braces have a meaning in these
 * patterns, so colour codes and dollar signs need no escaping, and braces inside an argument are
 * printed as they are.
 */
#include "game/model/text/TextModel.h"

#include "engine/core/Text.h"

#include <fmt/core.h>

namespace vevizir::inline model {

namespace {

// Without a space find() gives npos, and substr() then keeps the whole name; an empty name stays
// empty. A name that begins with a space gives an empty word. The result is a view into the
// argument, so use it while that text is alive, as the format calls below do.
std::string_view firstWord(std::string_view name) {
    return name.substr(0, name.find(' '));
}

} // namespace

// Only the argument is upper-cased. Doing it to the finished string would change the tag and its
// attribute as well.
std::string TextModel::NewsTickerNextFlightReady(std::string_view destinationName) {
    return fmt::format(
        "YOUR NEXT FLIGHT TO <font color='#FEEC6D'>{}</font> IS READY TO GO! PLEASE FASTEN YOUR SEATBELT...",
        toUpper(destinationName));
}

std::string TextModel::BadgesInfo(double owned, double total) {
    return fmt::format("You have been awarded {} of {} badges.", numberToText(owned), numberToText(total));
}

std::string TextModel::NewAwardedBadgesInfo(double count) {
    return fmt::format("You have been awarded <font color='#FFDC7D'>{}</font> new badges.\n\nGood Job!",
                       numberToText(count));
}

// The noun is chosen from the number, not from its text, so the formatting of numberToText cannot
// affect it. Only exactly 1 takes the singular; 0 and even NaN take the plural.
std::string TextModel::GiftsInfo(double count) {
    return fmt::format("You have received {} {}.", numberToText(count), count == 1 ? "souvenir" : "souvenirs");
}

std::string TextModel::PostcardsInfo(double count) {
    return fmt::format("You have received {} {}.", numberToText(count), count == 1 ? "postcard" : "postcards");
}

std::string TextModel::TokensTraveledInfo(std::string_view miles) {
    return fmt::format("You have traveled <font color='#FFDC7D'>{} miles</font>, congratulations!", miles);
}

std::string TextModel::NextDestinationInfo(std::string_view destinationName) {
    return fmt::format("Your next destination is <font color='#FFDC7D'>{}</font>.", destinationName);
}

// The unit "days" lies inside the coloured part, while "more miles" lies outside it.
std::string TextModel::FrequentFlyerStatus(std::string_view miles, std::string_view days) {
    return fmt::format("<font color='#FFFF87'>{}</font> more miles \nin the next <font color='#FFFF87'>{} days</font> "
                       "\nfor a status upgrade",
                       miles, days);
}

std::string TextModel::FFPUpgradePopUpMemberTitle(std::string_view status) {
    return fmt::format("You are now a Vevizir<br><font color='#FBD980'>{}</font> member", status);
}

std::string TextModel::FFPUpgradePopUpMemberDescription(std::string_view miles) {
    return fmt::format(
        "You have traveled <font color='#FBD980'>{}</font> miles and received<br>a Frequent Flyer Status Upgrade",
        miles);
}

// The factors are filled in by position: coins, tokens, daily bonus. All three have the same type,
// so the compiler does not notice an exchange. "2", "3" and "4" give x2 on coins, x3 on tokens and
// x4 on the daily bonus.
std::string TextModel::FFPUpgradePopUpStatusBenefits(std::string_view coinMultiplier, std::string_view tokenMultiplier,
                                                     std::string_view dailyBonusFactor) {
    return fmt::format(
        "x{} multiplier on Coin purchases<br>x{} multiplier on Token purchases<br>x{} increase on your daily bonus",
        coinMultiplier, tokenMultiplier, dailyBonusFactor);
}

std::string TextModel::FFPUpgradePopUpStatusActivePeriod(std::string_view status, std::string_view days) {
    return fmt::format("Your <font color='#FBD980'>{}</font> status will remain active for the next {} days", status,
                       days);
}

std::string TextModel::FFPUpgradePopUpMemberSince(std::string_view date) {
    return fmt::format("Member since {}", date);
}

std::string TextModel::FFPDetailsReviewInfo(std::string_view days) {
    return fmt::format("YOUR MEMBERSHIP STATUS WILL BE REVIEWED EVERY {} DAYS", days);
}

// Ends at the colon and contains no time, so the remaining time has to be shown separately.
std::string TextModel::FFPDowngradePopUpExpiresIn(std::string_view status) {
    return fmt::format("Your <font color='#FBD980'>{}</font> status expires in:", status);
}

std::string TextModel::FFPDowngradePopUpMilesNeeded(std::string_view miles, std::string_view status) {
    return fmt::format("You need to Play & Travel <font color='#FBD980'>{}</font> Miles before your status expires to "
                       "continue receiving your <font color='#FBD980'>{}</font> member benefits!",
                       miles, status);
}

std::string TextModel::TutorialLobbyText(std::string_view name) {
    // Letter case is ignored, so "Guest" and "GUEST" count as nameless too. The match is on the
    // whole name: "Guest 12" is greeted as it stands.
    const bool nameless = name.empty() || toLower(name) == "guest";
    // The space before the name belongs to the argument, not to the pattern. A nameless player
    // thus gets "Hi," and one called Ana gets "Hi Ana,".
    return fmt::format("Hi{},\nLet's start by playing slots in Las Vegas, your first destination!",
                       nameless ? "" : " " + std::string(name));
}

std::string TextModel::FreeSpinResults(std::string_view coins, std::string_view spins) {
    return fmt::format(
        "YOU WON <font color='#FBD980'>{} COINS</font><br> IN <font color='#FBD980'>{}</font> FREE SPINS!", coins,
        spins);
}

// Upper-casing matters only if the amount contains letters: "1.5k" becomes "1.5K", and "200" stays
// as it is.
std::string TextModel::BonusGameWinCoinsText(std::string_view points) {
    return fmt::format("<font color='#FEE978'>{}</font><br/> Bonus Points", toUpper(points));
}

std::string TextModel::BonusGameWinTokensText(std::string_view tokens) {
    return fmt::format("<font color='#FEE978'>{}</font><br/> Tokens", toUpper(tokens));
}

std::string TextModel::BonusGameWinShoppingItemText(std::string_view count) {
    return fmt::format("<font color='#FEE978'>{}</font><br/> Booster", toUpper(count));
}

// Here the coloured amount stands within a sentence, so the break falls between the amount and its
// unit.
std::string TextModel::BonusGameWinResultsCoinsText(std::string_view coins) {
    return fmt::format("You won <font color='#FEE978'>{}</font><br/> coins", toUpper(coins));
}

// Nothing is multiplied here. The three texts are only set side by side, so "200", "5" and "1,000"
// read 200 x $5 = $1,000, and the caller answers for the sum being right.
std::string TextModel::BonusGameWinResultsExplanationText(std::string_view points, std::string_view bet,
                                                          std::string_view coins) {
    return fmt::format("{} x ${} = <font color='#FEE978'>${}</font>", points, bet, coins);
}

// The pattern ends in a slot for the plural ending: 1 leaves it empty and gives BOOSTER, 3 fills
// it and gives BOOSTERS.
std::string TextModel::CollectionsBooster1Prize(double count) {
    return fmt::format("<font color='#FCFF5E'>{}</font> WIN X2 \nBOOSTER{}", numberToText(count),
                       count == 1 ? "" : "S");
}

std::string TextModel::CollectionsBooster2Prize(double count) {
    return fmt::format("<font color='#FCFF5E'>{}</font> SPIN X3 \nBOOSTER{}", numberToText(count),
                       count == 1 ? "" : "S");
}

std::string TextModel::GiftItemLevelNeededToUnlock(double level) {
    return fmt::format("NEED LEVEL {} TO UNLOCK", numberToText(level));
}

std::string TextModel::FreeGiftDescription(std::string_view gift) {
    return fmt::format("Sent you <font color='#FFFF5D'>{}</font>", gift);
}

std::string TextModel::FacebookSouvenirTitle(std::string_view name) {
    return fmt::format("Free Gift from {}", name);
}

// The name is cut to its first word, so "Ana Lopez" becomes "Ana sent you a FREE GIFT, click to
// collect now!".
std::string TextModel::FacebookSouvenirMsg(std::string_view name) {
    return fmt::format("{} sent you a FREE GIFT, click to collect now!", firstWord(name));
}

std::string TextModel::FacebookDestinationUnlockedTitle(std::string_view destination) {
    return fmt::format("Enjoy {}", destination);
}

// Only the player's name is shortened. The destination stays whole, since "Las Vegas" would
// otherwise turn into "Las".
std::string TextModel::FacebookDestinationUnlockedMsg(std::string_view name, std::string_view destination) {
    return fmt::format("{} is winning big and made it to {}!", firstWord(name), destination);
}

std::string TextModel::FacebookDestinationUnlockedShareTitle(std::string_view destination) {
    return fmt::format("Visit {}", destination);
}

std::string TextModel::FacebookDestinationUnlockedShareMsg(std::string_view name, std::string_view destination) {
    return fmt::format("{} enjoyed winning big in {}!", firstWord(name), destination);
}

std::string TextModel::FacebookLevelUpMsg(std::string_view name, std::string_view miles, std::string_view level) {
    return fmt::format("{} traveled {} miles and reached Level {}!", firstWord(name), miles, level);
}

std::string TextModel::FacebookFiveInARowMsg(std::string_view name, std::string_view destination) {
    return fmt::format("{} won an amazing 'Five in a Row' in {}!", firstWord(name), destination);
}

// The arguments go to the pattern in another order than they come in: coins are printed before the
// destination. Keep the two orders apart when changing either the sentence or the signature.
std::string TextModel::FacebookMegaWinMsg(std::string_view name, std::string_view destination, std::string_view coins) {
    return fmt::format("{} won {} coins in {}!", firstWord(name), coins, destination);
}

// Coins come before spins both in the signature and in the sentence, so here the arguments are
// passed straight through.
std::string TextModel::FacebookFreeSpinResultsMsg(std::string_view name, std::string_view coins,
                                                  std::string_view spins) {
    return fmt::format("{} won {} coins in {} FREE SPINS!", firstWord(name), coins, spins);
}

std::string TextModel::FacebookFFPUpgradeMsg(std::string_view name, std::string_view status) {
    return fmt::format("{} is now a {} Member and is traveling the world in VIP style!", firstWord(name), status);
}

// Passes the full name on, as the called function does the shortening. A change to the wording
// there changes this text too.
std::string TextModel::FacebookFFPUpgradeShareMsg(std::string_view name, std::string_view status) {
    return FacebookFFPUpgradeMsg(name, status);
}

} // namespace vevizir::inline model
