#pragma once

#include "game/model/util/NotANumber.h"

#include <string>

namespace vevizir::inline model {

// A package of coins or tokens, sold through the store.
struct CurrencyPackageVO {
    int id = 0;
    std::string title;
    std::string description;
    double price = NOT_A_NUMBER; // in real money
    int currencyAmount = 0;
    int freeCurrencyAmount = 0;
    double bonusCurrencyAmount = NOT_A_NUMBER;
    int totalCurrencyAmount = 0; // what is credited
    std::string imageUrl;
    std::string productUrl;
};

} // namespace vevizir::inline model
