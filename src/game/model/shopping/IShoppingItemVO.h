#pragma once

#include <concepts>
#include <optional>
#include <string_view>

namespace vevizir::inline model {

// A shop item's state as the server gives it; the game takes no decision on it.
enum class InventoryItemStatus { NEW_ITEM, AVAILABLE, LOCKED, COMING_SOON, ACCEPTED };

// What every kind of record that a shop lists can be asked.
template <class Item>
concept IShoppingItemVO = requires(const Item& item) {
    { item.id } -> std::convertible_to<int>;
    { item.name } -> std::convertible_to<std::string_view>;
    { item.giftName } -> std::convertible_to<std::string_view>;
    { item.description } -> std::convertible_to<std::string_view>;
    { item.status } -> std::convertible_to<std::optional<InventoryItemStatus>>;
    { item.priceInTokens } -> std::convertible_to<double>;
    { item.priceInCoins } -> std::convertible_to<double>;
    { item.artLocation } -> std::convertible_to<std::string_view>;
    { item.price() } -> std::convertible_to<double>;
    { item.getCurrencyType() } -> std::convertible_to<std::string_view>;
    { item.stringStatus } -> std::convertible_to<std::string_view>;
    { item.destinationId } -> std::convertible_to<int>;
    { item.destinationName } -> std::convertible_to<std::string_view>;
};

} // namespace vevizir::inline model
