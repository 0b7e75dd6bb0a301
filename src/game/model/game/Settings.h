#pragma once

#include <string>
#include <vector>

namespace vevizir::inline model {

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
};

} // namespace vevizir::inline model
