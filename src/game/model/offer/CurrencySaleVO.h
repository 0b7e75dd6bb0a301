#pragma once

#include "engine/json/Json.h"
#include "game/model/util/NotANumber.h"

#include <string>
#include <string_view>

namespace vevizir::inline model {

// A discounted coin or token package, offered in a pop-up.
struct CurrencySaleVO {
    // The occasions on which a sale is shown.
    static constexpr auto TYPE_LEVEL_UP = "sale_level_up";
    static constexpr auto TYPE_DESTINATION_WELCOME = "sale_destination_welcome";
    static constexpr auto TYPE_REGULAR_SALE = "sale_regular";

    int id = 0; // of the package that is sold
    std::string title;
    std::string currencyType;
    std::string description;
    double price = NOT_A_NUMBER;
    double currencyAmount = NOT_A_NUMBER;
    double freeCurrencyAmount = NOT_A_NUMBER;
    double bonusCurrencyAmount = NOT_A_NUMBER;
    double totalCurrencyAmount = NOT_A_NUMBER;
    std::string imageUrl;
    std::string saleImageUrl;
    std::string productUrl;

    // Null when the answer carries no sale.
    static std::shared_ptr<CurrencySaleVO> fromJson(const Json& data);

    // The sale's picture for one destination: "sale.png" becomes "sale_las_vegas.png".
    std::string destiantionSaleImageUrl(std::string_view destinationName) const;
};

} // namespace vevizir::inline model
