#pragma once

#include "game/model/badge/BadgeModel.h"
#include "game/model/bonusgame/BonusGameModel.h"
#include "game/model/shopping/GiftItemVO.h"
#include "game/model/slot/ReelModel.h"
#include "game/model/slot/SlotModel.h"

namespace vevizir::slot {

// One answer to a spin.
struct SpinData {
    std::shared_ptr<SpinResultVO> spinResultVo;
    std::shared_ptr<GiftItemVO> updatedGiftItem; // the owned booster that the spin used up, if any
};

class ISpinDataParser {
public:
    virtual ~ISpinDataParser() = default;
    virtual SpinData parse(std::string_view answer, SlotModel& slot, BonusGameModel& bonusGame) const = 0;
};

// Reads the answer, hands a bonus game its parameters and raises the slot's limit on a level-up. Throws a Failure for
// a refused spin, for one on which the reels could not stop, and for one that names more lines won, symbols in view or
// badges than there are.
class SpinDataParser final : public Actor, public ISpinDataParser {
public:
    SpinData parse(std::string_view answer, SlotModel& slot, BonusGameModel& bonusGame) const override;

private:
    std::vector<int> readStopPositions(const Json& list) const;

    Inject<ReelModel> strips{*this};
    Inject<BadgeModel> badgeCatalogue{*this};
};

} // namespace vevizir::slot
