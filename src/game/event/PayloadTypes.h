#pragma once

// The types that payloads carry. Records are only named here, so that events stay below the models that send them.

#include <memory>
#include <vector>

namespace vevizir::inline engine {
class ClassDomain;
class DisplayObject;
} // namespace vevizir::inline engine

namespace vevizir::device {
struct Purchase;
} // namespace vevizir::device

namespace vevizir::inline model {

class SlotModel;
struct BonusGameLevelVO;
struct CurrencyPackageVO;
struct DestinationVO;
struct FriendVO;
struct GiftItemVO;
struct ItemVO;
struct LevelVo;
struct OwnedBadge;
struct PromotionVO;
struct ReelModel;
struct SpinResultVO;
struct StarsData;

// A copy of a list shares its records: a change to a record shows in every list that holds it.
using CurrencyPackageList = std::vector<std::shared_ptr<CurrencyPackageVO>>;
using DestinationList = std::vector<std::shared_ptr<DestinationVO>>;
using FriendList = std::vector<std::shared_ptr<FriendVO>>;
using GiftList = std::vector<std::shared_ptr<GiftItemVO>>;
using ItemList = std::vector<std::shared_ptr<ItemVO>>;
using OwnedBadgeList = std::vector<std::shared_ptr<OwnedBadge>>;

// The kind of a shop: the booster bar beside the slot, or the souvenir collections.
enum class ShoppingType { NONE, GAME, COLLECTION };

// One cell of the reels' window.
struct SymbolPosition {
    int reelIndex = 0; // 0 to 4, from the left
    int lineIndex = 0; // 0 bottom, 1 middle, 2 top

    bool operator==(const SymbolPosition&) const = default;
};

} // namespace vevizir::inline model
