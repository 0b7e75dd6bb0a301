#pragma once

#include "engine/framework/Command.h"
#include "game/model/destination/DestinationModel.h"
#include "game/model/shopping/PostcardVO.h"
#include "game/model/shopping/ShoppingModel.h"
#include "game/model/user/UserModel.h"
#include "game/service/http/HTTPServiceAbstract.h"

namespace vevizir::shop {

// An inventory answer as read.
struct InventoryData {
    ItemList inventory;                // of the two shops, grouped in booster-type order
    std::vector<PostcardVO> postcards; // of any other kind
    bool refused = false;              // the server answered with an error
};

class IInventoryDataParser {
public:
    virtual ~IInventoryDataParser() = default;
    virtual InventoryData parse(std::string_view answer, ShoppingType kind) const = 0;
};

// Drops items of an unknown booster type. Fails only for a text that is not JSON.
class InventoryDataParser final : public IInventoryDataParser {
public:
    InventoryData parse(std::string_view answer, ShoppingType kind) const override;
};

class IInventoryDataLoaderService {
public:
    // Each list has an instance of its own, so that their requests do not replace each other.
    static constexpr std::string_view GIFT_LOADER = "gift_loader";
    static constexpr std::string_view GAME_LOADER = "game_loader";
    static constexpr std::string_view POSTCARD_LOADER = "postcard_loader";

    virtual ~IInventoryDataLoaderService() = default;
    virtual void requestData(const std::string& url, ShoppingType kind) = 0;
};

// Fetches what one shop sells, stores it and announces it.
class InventoryDataLoaderService final : public HTTPServiceAbstract, public IInventoryDataLoaderService {
public:
    void requestData(const std::string& url, ShoppingType kind) override;

private:
    void handleLoadComplete(const std::string& answer) override;
    void storeCollections(const ItemList& inventory);
    void storeBoosters(const ItemList& inventory);

    Inject<IInventoryDataParser> parser{*this};
    Inject<ShoppingModel> shopping{*this};
    Inject<UserModel> user{*this};
    Inject<DestinationModel> destinations{*this};
    ShoppingType _kind = ShoppingType::NONE;
};

// Asks for the list of the shop that the event names.
class RequestInventoryDataCommand final : public Command {
    Inject<GameModel> game{*this};
    Inject<IInventoryDataLoaderService> giftLoader{*this, IInventoryDataLoaderService::GIFT_LOADER};
    Inject<IInventoryDataLoaderService> gameLoader{*this, IInventoryDataLoaderService::GAME_LOADER};

    void execute(const Event& event) override;
};

} // namespace vevizir::shop
