#pragma once

#include "game/model/slot/ReelModel.h"
#include "game/model/slot/SlotModel.h"

// The readers of the two answers that set a slot up. Each throws a Failure for an answer that cannot be played with.
namespace vevizir::slot {

// What the slot data says about the player.
struct SlotData {
    std::shared_ptr<CurrencySaleVO> currencySaleVO; // null when the destination has no sale of its own
    double userTokens = NOT_A_NUMBER;               // the balance with the arrival bonus
};

class ISlotDataParser {
public:
    virtual ~ISlotDataParser() = default;
    virtual SlotData parse(std::string_view answer, SlotModel& slot) const = 0;
};

// Fills the model and works out its jackpot.
class SlotDataParser final : public ISlotDataParser {
public:
    SlotData parse(std::string_view answer, SlotModel& slot) const override;
};

// The strips, and what the visit starts with.
struct ReelData {
    std::vector<ReelRow> reelValues;
    std::string promoUrl;
    unsigned freeSpins = 0; // left from an earlier visit
};

class IReelDataParser {
public:
    virtual ~IReelDataParser() = default;
    virtual ReelData parse(std::string_view answer) const = 0;
};

class ReelDataParser final : public IReelDataParser {
public:
    ReelData parse(std::string_view answer) const override;
};

} // namespace vevizir::slot
