#pragma once

#include "game/model/shopping/ItemVO.h"

namespace vevizir::inline model {

// One booster that the player owns: a bought souvenir, a collection's prize or a gift.
struct GiftItemVO {
    static constexpr auto STATUS_ACCEPTED = "accepted"; // can pay for a spin
    static constexpr auto STATUS_VIEWED = "viewed";     // received as a gift, not yet collected

    int id = 0;
    int senderId = 0;
    std::string senderFbId;
    std::string senderName;
    std::string sentOn;
    // The date of its use. An empty text is unused when a booster is armed, but cannot pay for a spin.
    std::optional<std::string> usedOn;
    std::string status;
    int itemId = 0;
    std::shared_ptr<ItemVO> itemVO; // null when the item is unknown

    // Reads one entry and attaches the first of `items` that has its `itemId`.
    static std::shared_ptr<GiftItemVO> fromJson(const Json& data, const ItemList& items = {});
    // The same for a list; an absent list is an empty one.
    static GiftList listFromJson(const Json& list, const ItemList& items);

    // Whether it lets a booster of that type be armed without a price check: not used yet, and accepted or viewed.
    bool countsAsBooster(std::string_view boosterType) const;
};

// Coins or a booster, sent by a friend or by the game and waiting to be collected.
struct FreeGiftItemVO {
    static constexpr auto STATUS_NEW = "new";
    static constexpr auto STATUS_VIEWED = "viewed";
    static constexpr auto STATUS_ACCEPTED = "accepted"; // collected
    static constexpr auto STATUS_USED = "used";

    int id = 0;
    int senderId = 0;
    std::string senderFbId;  // empty for a gift from the game
    std::string fbRequestId; // the request that carried it, deleted on collection
    std::string senderName;  // empty for a gift from the game
    std::string sentOn;
    std::string usedOn;
    std::string status;
    int giftId = 0; // the owned booster that collecting it accepts, 0 for none
    double coins = NOT_A_NUMBER;
    double tokens = NOT_A_NUMBER;
    int freeSpins = 0;
    std::string giftDescription; // HTML

    // Reads an entry of the player data's `freeGifts` and words its description.
    static std::shared_ptr<FreeGiftItemVO> fromJson(const Json& data);

    std::string giftType() const { return coins > 0 ? "coins" : "booster"; }
    // Still to be collected.
    bool isNew() const;
};

// A booster that was bought by itself.
struct PurchasedItemVO {
    int id = 0;
    std::string purchasedOn;
    std::string usedOn;
    std::string status;
    std::string currencyType;
    double pricePaid = NOT_A_NUMBER;
    int itemId = 0;
    std::shared_ptr<ItemVO> itemVO;
};

using FreeGiftList = std::vector<std::shared_ptr<FreeGiftItemVO>>;
using PurchasedItemList = std::vector<std::shared_ptr<PurchasedItemVO>>;

} // namespace vevizir::inline model
