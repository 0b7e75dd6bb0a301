/*
 * Holds the decisions that several steps share. Two are plain lookups, for free spins and for
 * booster factors. The other two change state as they answer: stars are marked as held and the
 * closing checks as made, so a repeat for the same spin awards nothing twice.
 */
#include "game/outcome/SpinRules.h"

#include "game/event/ClientEvent.h"
#include "game/event/SlotEvent.h"
#include "game/model/destination/DestinationVO.h"
#include "game/model/shopping/ItemVO.h"

#include <algorithm>
#include <utility>

namespace vevizir::outcome {
namespace {

// Ties a flag in the spin's stars to its counterpart in the destination and to the event that
// announces it.
struct Star {
    bool StarsData::*earned;
    bool DestinationVO::*held;
    EventType award;
};

constexpr Star STARS[] = {
    {&StarsData::bigWinStar, &DestinationVO::bigWinStar, SlotEvent::AWARD_BIG_WIN_STAR},
    {&StarsData::megaWinStar, &DestinationVO::megaWinStar, SlotEvent::AWARD_MEGA_WIN_STAR},
    {&StarsData::fiveInARowStar, &DestinationVO::fiveInARowStar, SlotEvent::AWARD_FIVE_IN_A_ROW_STAR},
    {&StarsData::scatterStar, &DestinationVO::scatterStar, SlotEvent::AWARD_SCATTER_STAR},
    {&StarsData::bonusGameStar, &DestinationVO::bonusGameStar, SlotEvent::AWARD_BONUS_GAME_STAR},
};

} // namespace

// Reads the first scatter entry of the table. Counts from 2 to 5 have a figure of their own; 1 or
// 6 gives 0, as does a table without a scatter.
unsigned freeSpinsWon(const ReelSymbolList& payTable, std::size_t scatterCount) {
    const auto found = std::ranges::find_if(payTable, &ReelSymbolVO::isScatter);
    if (found == payTable.end()) return 0;

    const ReelSymbolVO& scatter = **found;
    switch (scatterCount) {
    case 2: return toUint32(scatter.value2Min);
    case 3: return toUint32(scatter.value3Min);
    case 4: return toUint32(scatter.value4Min);
    case 5: return toUint32(scatter.value5Min);
    default: return 0;
    }
}

int winFactor(std::string_view boosterType) {
    if (boosterType == ItemVO::BOOSTER_TYPE_WIN_BY_2) return 2;
    if (boosterType == ItemVO::BOOSTER_TYPE_WIN_BY_3) return 3;
    if (boosterType == ItemVO::BOOSTER_TYPE_WIN_BY_4) return 4;
    if (boosterType == ItemVO::BOOSTER_TYPE_WIN_BY_5) return 5;
    return 1;
}

std::vector<EventType> takeNewStars(const StarsData& stars, DestinationVO& destination) {
    std::vector<EventType> awards;
    for (const Star& star : STARS) {
        // The held flag is set only for an earned star, because the exchange is not reached
        // otherwise. With an earned big-win star already held and an earned scatter star not yet
        // held, only the scatter award is returned.
        if (stars.*star.earned && !std::exchange(destination.*star.held, true)) awards.push_back(star.award);
    }
    return awards;
}

bool makeClosingChecks(SlotModel& slot, bool firstTimer, const BusPort& moduleBus, const BusPort& contextBus) {
    if (!slot.takeClosingChecks()) return false;
    if (slot.takeBoostersTutorial(firstTimer)) moduleBus.send(ClientEvent::SHOW_BOOSTERS_TUTORIAL);
    // Without a result only the star check is left out; the checks still count as made.
    if (const auto result = slot.spinResult()) {
        contextBus.send(SlotEvent::CHECK_STAR_AWARDS, {key::starsData = result->starsData});
    }
    return true;
}

} // namespace vevizir::outcome
