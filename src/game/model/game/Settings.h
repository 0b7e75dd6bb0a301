#pragma once

#include <string>
#include <vector>

namespace vevizir::inline model {

// The account with the ad network whose offer bar may follow a shortage of coins or tokens.
struct OfferBarSettings {
    std::string APP_NEXT_URL; // the page's address up to the placement id; empty for the game server's own page
    std::string OUT_OF_COINS_PLACEMENT_ID = "out-of-coins";
    std::string OUT_OF_TOKENS_PLACEMENT_ID = "out-of-tokens";
    std::string NOT_ENOUGH_COINS_PLACEMENT_ID = "not-enough-coins";
    std::string NOT_ENOUGH_TOKENS_PLACEMENT_ID = "not-enough-tokens";
};

// The constants of the check fields that go with a bonus game's result. They must be the game server's own, and are
// never logged.
struct BonusCheckSettings {
    double wdFactor = 7;
    double wdOffset = 13;
    double xwFactor = 3;
    double xwOffset = 101;
    double tw = 4096;
    std::string p = "vevizir";
};

// What the game is started with, from the command line and the settings file. The context maps it as a value.
struct Settings {
    // The launch parameters, as they were given.
    std::string clientConfigURL;
    std::string showGiftPostcardPopup;
    std::string alreadyParticipated;
    std::string promoExpired;

    // The start-up configuration's address, when `clientConfigURL` names none.
    std::string CONFIG_DATA_URL;
    std::string analyticsAccount = "vevizir-local";
    std::vector<std::string> testAccountIds;
    OfferBarSettings offerBar;
    BonusCheckSettings bonusCheck;
};

} // namespace vevizir::inline model
