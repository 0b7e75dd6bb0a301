/*
 * Loads what the collection shop or the game shop sells, stores it in the shopping model and
 * announces it. The command picks loader and address by the shop's kind, and the loader remembers
 * that kind, because both reading and storing the answer depend on it. When the server refuses,
 * the list already held takes the place of the answer and is announced all the same, so that
 * whoever waits for the event still gets it.
 */
#include "game/shop/protocol/InventoryDataLoaderService.h"

#include "engine/core/Log.h"
#include "game/event/Events.h"
#include "game/service/http/AnswerBounds.h"

namespace vevizir::shop {
namespace {

ItemList readItems(const Json& entries) {
    ItemList items;
    // One pass over the entries for each booster type puts the types in their fixed order and
    // keeps the answer's order within a type. If the types are A then B, the entries B1, A1, B2
    // come out as A1, B1, B2. An entry whose type is not listed matches in no pass.
    for (const std::string_view boosterType : ItemVO::BOOSTER_TYPES) {
        for (const Json& entry : entries) {
            if (entry["boosterType"].text() == boosterType) items.push_back(ItemVO::fromJson(entry));
        }
    }
    return items;
}

PostcardVO readPostcard(const Json& entry) {
    return {.id = entry["id"].integer(),
            .name = entry["name"].text(),
            .description = entry["description"].text(),
            .stringStatus = entry["status"].text(),
            .destinationId = entry["destinationId"].integer(),
            .destinationName = entry["destinationName"].text(),
            .artLocation = entry["artLocation"].text(),
            .facebookShareArtLocation = entry["facebookShareArtLocation"].text()};
}

} // namespace

InventoryData InventoryDataParser::parse(std::string_view answer, ShoppingType kind) const {
    const Json document = Json::parse(answer);
    const Json entries = atMost(document["InventoryData"], most::CATALOGUE, "items on sale");

    InventoryData data;
    // A refusal is noted and not raised as a failure, so that the loader can fall back on the list
    // it holds.
    data.refused = refusalOf(document).has_value();
    if (kind == ShoppingType::NONE) data.postcards = entries.map(readPostcard);
    else data.inventory = readItems(entries);
    return data;
}

void InventoryDataLoaderService::requestData(const std::string& url, ShoppingType kind) {
    // Set before the request goes out, since the answer is later read by this kind.
    _kind = kind;
    request(url);
}

void InventoryDataLoaderService::handleLoadComplete(const std::string& answer) {
    std::optional<InventoryData> data;
    // An answer that cannot be read leaves this empty, and the method then ends with the models
    // unchanged and no event sent.
    guardedSilently([&] { data = parser->parse(answer, _kind); });
    if (!data) return;

    if (data->refused) {
        warn("the game server refused the \"{}\" inventory; what is held stays", valueOf(_kind));
        const auto& held = _kind == ShoppingType::COLLECTION ? shopping->collectionsInventory : shopping->gameInventory;
        // If nothing was held yet, an empty list is used. Storing it below means the model then
        // has an inventory, though one without items.
        data->inventory = held.value_or(ItemList{});
    } else {
        trace("SHOPPING INVENTORY DATA LOADED SUCCESSFULLY");
    }

    if (_kind == ShoppingType::COLLECTION) storeCollections(data->inventory);
    else if (_kind == ShoppingType::GAME) storeBoosters(data->inventory);
}

void InventoryDataLoaderService::storeCollections(const ItemList& inventory) {
    shopping->collectionsInventory = inventory;
    // The owned gifts are set again because the list has just been replaced. Both this and the
    // prizes are in place before listeners hear of the new inventory.
    shopping->setOwnedItems(user->gifts);
    destinations->setCollectionBoosterPrizes(inventory);
    contextBus.send(ShoppingEvent::COLLECTIONSHOP_INVENTORY_DATA_RECEIVED, {key::inventory = inventory});
}

void InventoryDataLoaderService::storeBoosters(const ItemList& inventory) {
    shopping->gameInventory = inventory;
    contextBus.send(ShoppingEvent::GAMESHOP_INVENTORY_DATA_RECEIVED, {key::inventory = inventory});
}

// Each shop has its own loader, so asking for one does not disturb a request still running for the
// other. An event that names neither shop asks for nothing.
void RequestInventoryDataCommand::execute(const Event& event) {
    const ShoppingType kind = event.get(key::shoppingType);
    if (kind == ShoppingType::COLLECTION) giftLoader->requestData(game->giftShopInventoryDataUrl(), kind);
    else if (kind == ShoppingType::GAME) gameLoader->requestData(game->gameShopInventoryDataUrl(), kind);
}

} // namespace vevizir::shop
