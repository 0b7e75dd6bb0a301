#pragma once

#include "engine/json/Json.h"
#include "game/event/PayloadTypes.h"
#include "game/model/shopping/IShoppingItemVO.h"
#include "game/model/util/NotANumber.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace vevizir::inline model {

// Ignores letter case. "new", like any unknown text, gives no state.
std::optional<InventoryItemStatus> inventoryItemStatusFromText(std::string_view text);

// A souvenir of one destination, and the booster that comes with it.
struct ItemVO {
    static constexpr auto PRICE_IN_COINS = "coins";
    static constexpr auto PRICE_IN_TOKENS = "tokens";
    static constexpr auto PRICE_IS_FREE = "free";

    static constexpr auto BOOSTER_TYPE_WIN_BY_2 = "win_by_2";
    static constexpr auto BOOSTER_TYPE_WIN_BY_3 = "win_by_3";
    static constexpr auto BOOSTER_TYPE_WIN_BY_4 = "win_by_4";
    static constexpr auto BOOSTER_TYPE_WIN_BY_5 = "win_by_5";
    static constexpr auto BOOSTER_TYPE_2_FREE_SPINS = "2_free_spins";
    static constexpr auto BOOSTER_TYPE_3_FREE_SPINS = "3_free_spins";
    static constexpr auto BOOSTER_TYPE_5_FREE_SPINS = "5_free_spins";
    // In the order in which inventories are grouped and the booster bar is laid out.
    static constexpr std::array<std::string_view, 7> BOOSTER_TYPES{
        BOOSTER_TYPE_WIN_BY_2,     BOOSTER_TYPE_WIN_BY_3,     BOOSTER_TYPE_WIN_BY_4,    BOOSTER_TYPE_WIN_BY_5,
        BOOSTER_TYPE_2_FREE_SPINS, BOOSTER_TYPE_3_FREE_SPINS, BOOSTER_TYPE_5_FREE_SPINS};

    int id = 0;
    std::string name;
    std::string giftName;    // the label in the collections screens
    std::string description; // the label in the booster bar
    std::optional<InventoryItemStatus> status;
    static constexpr std::string_view stringStatus{}; // only a postcard has one
    std::string boosterType;
    double priceInTokens = NOT_A_NUMBER;
    double priceInCoins = NOT_A_NUMBER;
    double boosterPriceInTokens = NOT_A_NUMBER; // for one spin, when the player owns no such booster
    double boosterPriceInCoins = NOT_A_NUMBER;
    int destinationId = 0; // 0: of no destination
    std::string destinationName;
    std::string artLocation;
    std::string facebookShareArtLocation;
    bool owned = false;

    // Reads an entry of an inventory. The `ShoppingItems` of the player data and of the gift list call two keys
    // "desc" and "req".
    static std::shared_ptr<ItemVO> fromJson(const Json& data, std::string_view descriptionKey = "description",
                                            std::string_view destinationKey = "destination");

    // Of a pair of prices the one in coins counts if it is above 0, else the one in tokens; else the price is -1 and
    // the currency PRICE_IS_FREE.
    double price() const;
    std::string getCurrencyType() const;
    double boosterPrice() const;
    std::string getBoosterCurrencyType() const;

    bool belongsToDestination(int destination) const { return destinationId != 0 && destinationId == destination; }
};

static_assert(IShoppingItemVO<ItemVO>);

} // namespace vevizir::inline model
