#pragma once

#include "engine/core/Text.h"
#include "game/model/shopping/IShoppingItemVO.h"

#include <memory>
#include <string>

namespace vevizir::inline model {

// A postcard of the catalogue. Unlike a souvenir it has no price and no inventory status.
struct PostcardVO {
    static constexpr std::string_view giftName{};
    static constexpr std::optional<InventoryItemStatus> status{};
    static constexpr double priceInTokens = -1;
    static constexpr double priceInCoins = -1;

    int id = 0;
    std::string name;
    std::string description;
    std::string stringStatus;
    int destinationId = 0;
    std::string destinationName;
    std::string artLocation;
    std::string facebookShareArtLocation;

    static double price() { return -1; }
    static std::string getCurrencyType() { return {}; }
    bool belongsToDestination(int destination) const { return destinationId == destination; }
};

static_assert(IShoppingItemVO<PostcardVO>);

// A postcard that a friend sent to the player.
struct ReceivedPostcardVO {
    static constexpr auto STATUS_ACCEPTED = "accepted";
    static constexpr auto STATUS_VIEWED = "viewed";

    int id = 0;
    int senderId = 0;
    std::string senderFbId;
    std::string senderName;
    std::string sentOn;
    std::string status;
    std::string userMessage;
    int postcardId = 0;
    std::shared_ptr<PostcardVO> postcardVO;

    bool isNew() const { return toLower(status) != STATUS_VIEWED; }
};

} // namespace vevizir::inline model
