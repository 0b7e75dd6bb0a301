/*
 * Turns the server's answer about a sale into a record, or into null when there is none, and
 * derives the address of the sale's picture for one destination.
 */
#include "game/model/offer/CurrencySaleVO.h"

#include "game/model/util/AssetAddress.h"

namespace vevizir::inline model {

std::shared_ptr<CurrencySaleVO> CurrencySaleVO::fromJson(const Json& data) {
    if (!data.flag()) return nullptr;
    return std::make_shared<CurrencySaleVO>(CurrencySaleVO{
        .id = data["id"].integer(),
        .title = data["title"].text(),
        .currencyType = data["currencyType"].text(),
        .description = data["description"].text(),
        .price = data["price"].number(),
        .currencyAmount = data["currencyAmount"].number(),
        .freeCurrencyAmount = data["freeCurrencyAmount"].number(),
        .bonusCurrencyAmount = data["bonusCurrencyAmount"].number(),
        .totalCurrencyAmount = data["totalCurrencyAmount"].number(),
        .imageUrl = data["imageUrl"].text(),
        .saleImageUrl = data["saleImageUrl"].text(),
        .productUrl = data["productUrl"].text(),
    });
}

// Whatever follows the extension is lost: "sale.jpg?v=2" gives "sale_las_vegas.jpg" for Las Vegas.
// ".png" is looked for first and wins if both occur. An address with neither is kept whole and
// gets the destination and ".jpg" appended.
std::string CurrencySaleVO::destiantionSaleImageUrl(std::string_view destinationName) const {
    const char* extension = saleImageUrl.find(".png") != std::string::npos ? ".png" : ".jpg";
    return saleImageUrl.substr(0, saleImageUrl.find(extension)) + "_" + destinationFileName(destinationName) +
           extension;
}

} // namespace vevizir::inline model
