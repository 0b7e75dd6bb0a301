/*
 * Reads the boosters and free gifts of a player from JSON, and tells which of them can still be
 * used or collected. An owned booster arrives with only an `itemId` and is joined to its item
 * while it is read, so the items have to be loaded beforehand. Without its item a booster does not
 * count for any type. A free gift needs no such list, as its description is worded from the entry
 * itself.
 */
#include "game/model/shopping/GiftItemVO.h"

#include "engine/core/Text.h"
#include "game/model/text/TextModel.h"
#include "game/model/util/FindRecord.h"

namespace vevizir::inline model {

std::shared_ptr<GiftItemVO> GiftItemVO::fromJson(const Json& data, const ItemList& items) {
    const int itemId = data["itemId"].integer();
    return std::make_shared<GiftItemVO>(GiftItemVO{
        .id = data["id"].integer(),
        .senderId = data["senderId"].integer(),
        .senderFbId = data["senderFbId"].text(),
        .senderName = data["senderName"].text(),
        .sentOn = data["sentOn"].text(),
        .usedOn = data["usedOn"].optionalText(),
        .status = data["status"].text(),
        .itemId = itemId,
        .itemVO = findRecord(items, &ItemVO::id, itemId),
    });
}

GiftList GiftItemVO::listFromJson(const Json& list, const ItemList& items) {
    return list.map([&](const Json& entry) { return fromJson(entry, items); });
}

bool GiftItemVO::countsAsBooster(std::string_view boosterType) const {
    const bool unused = !usedOn || usedOn->empty();
    // `itemVO` is tested before its type is read, because an unknown item leaves it null. The
    // status has to match in letter case too, unlike in `FreeGiftItemVO::isNew`.
    return itemVO && itemVO->boosterType == boosterType && unused &&
           (status == STATUS_ACCEPTED || status == STATUS_VIEWED);
}

std::shared_ptr<FreeGiftItemVO> FreeGiftItemVO::fromJson(const Json& data) {
    // A gift id takes precedence over coins in the wording. Without one, an entry with 500 coins
    // reads "500 Coins".
    const std::string content = data["giftId"].present() ? "a Free Spins Booster" : data["coins"].text() + " Coins";
    return std::make_shared<FreeGiftItemVO>(FreeGiftItemVO{
        .id = data["id"].integer(),
        .senderId = data["senderId"].integer(),
        .senderFbId = data["senderFbId"].text(),
        .fbRequestId = data["fbRequestId"].text(),
        .senderName = data["senderName"].text(),
        .sentOn = data["sentOn"].text(),
        .usedOn = data["usedOn"].text(),
        .status = data["status"].text(),
        .giftId = data["giftId"].integer(),
        .coins = data["coins"].number(),
        .tokens = data["tokens"].number(),
        .freeSpins = data["freeSpins"].integer(),
        .giftDescription = TextModel::FreeGiftDescription(content),
    });
}

bool FreeGiftItemVO::isNew() const {
    // Lowered first because the constants are in lower case, so "Viewed" matches too. A viewed
    // gift has been seen but not collected, and therefore still counts as new.
    const std::string state = toLower(status);
    return state == STATUS_NEW || state == STATUS_VIEWED;
}

} // namespace vevizir::inline model
