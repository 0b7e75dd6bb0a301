/*
 * Connects the shop's views, services and commands with the framework, so that later events find
 * them. Mediators and services are mapped first, then the event rows. Two events sent at the end
 * run the small commands defined here, which add the rows for buying collection items and
 * boosters.
 */
#include "game/shop/ConfigureShoppingModuleCommand.h"

#include "engine/framework/MediatorMap.h"
#include "game/event/Events.h"
#include "game/shop/ShoppingModule.h"
#include "game/shop/boosters/GameshopMediator.h"
#include "game/shop/boosters/SetGameShopSelectedItemCommand.h"
#include "game/shop/collections/CollectionsMediator.h"
#include "game/shop/protocol/BuyService.h"
#include "game/shop/protocol/InventoryDataLoaderService.h"

namespace vevizir::shop {
namespace {

// These rows go on the module bus, so a purchase event sent on the context bus does not reach
// them.
class ConfigureCollectionsStateCommand final : public Command {
    void execute(const Event&) override {
        moduleBus.map({
            row<PurchaseCollectionItemsCommand>(ShoppingEvent::PURCHASE_ITEMS),
            row<GiftsPurchasedCommand>(ShoppingEvent::COLLECTION_ITEMS_PURCHASED),
        });
    }
};

// The two rows sit on different buses: the selection is heard on the context bus, the finished
// purchase on the module bus.
class ConfigureGameShopStateCommand final : public Command {
    void execute(const Event&) override {
        contextBus.map(row<SetGameShopSelectedItemCommand>(ShoppingEvent::ITEM_SELECTED));
        moduleBus.map(row<ItemPurchasedCommand>(ShoppingEvent::ITEM_PURCHASED));
    }
};

// The collection row is mapped by once and the others by row, as they have to answer repeated
// events, such as each new request for inventory.
constexpr Row CONTEXT_ROWS[] = {
    row<ConfigureGameShopStateCommand>(ShoppingEvent::CONFIGURE_GAMESHOP_STATE),
    once<ConfigureCollectionsStateCommand>(ShoppingEvent::CONFIGURE_COLLECTION_STATE),
    row<RequestInventoryDataCommand>(ShoppingEvent::REQUEST_SHOPPING_INVENTORY_DATA),
};

} // namespace

void ConfigureShoppingModuleCommand::execute(const Event&) {
    mediatorMap().map<CollectionsView, CollectionsMediator>();
    mediatorMap().map<GameshopView, GameshopMediator>();
    mediatorMap().map<ShoppingModule, ShoppingModuleMediator>();

    using Loader = IInventoryDataLoaderService;
    // One class is mapped under three names, which gives gifts, game items and postcards a loader
    // each. Whoever injects a loader has to ask for it by one of these names.
    for (const std::string_view name : {Loader::GIFT_LOADER, Loader::GAME_LOADER, Loader::POSTCARD_LOADER}) {
        injector().mapSingleton<Loader, InventoryDataLoaderService>(name);
    }
    injector().mapSingleton<IInventoryDataParser, InventoryDataParser>();
    injector().mapSingleton<IBuyService, BuyService>();
    injector().mapSingleton<IPurchaseDataParser, PurchaseDataParser>();

    contextBus.map(CONTEXT_ROWS);
    // Both events need the rows mapped just above; sent any earlier, they would find no command to
    // run.
    contextBus.send(ShoppingEvent::CONFIGURE_COLLECTION_STATE);
    contextBus.send(ShoppingEvent::CONFIGURE_GAMESHOP_STATE);
}

} // namespace vevizir::shop
