#pragma once

#include "game/model/util/NotANumber.h"

#include <memory>
#include <string>
#include <vector>

namespace vevizir::inline model {

// One frequent-flyer status, with its benefits and what it takes to keep it.
struct FrequentFlyerProgramVO {
    unsigned id = 0;
    unsigned index = 0; // 1 is the base status
    std::string status; // "traveler", "premiere", "silver", "gold", "platinum" or "elite", in any letter case
    double dailyBonusFactor = NOT_A_NUMBER;
    double coinsDiscountPercentage = NOT_A_NUMBER;
    double tokensDiscountPercentage = NOT_A_NUMBER;
    double shoppingItemsDiscountPercentage = NOT_A_NUMBER;
    double coinPackagesMultiplier = NOT_A_NUMBER;
    double tokenPackagesMultiplier = NOT_A_NUMBER;
    double requiredMiles = NOT_A_NUMBER; // within one period
    double requiredDays = NOT_A_NUMBER;  // the length of a period
    std::string facebookShareAssetLocation;
};

using FrequentFlyerProgramList = std::vector<std::shared_ptr<FrequentFlyerProgramVO>>;

} // namespace vevizir::inline model
