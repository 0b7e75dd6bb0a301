#include "game/outcome/SpinRules.h"

#include "game/event/ClientEvent.h"

#include <algorithm>

namespace vevizir::outcome {
namespace {

bool isFirstDestination(const SlotModel& slot) {
    return toLower(slot.name) == "las vegas";
}

} // namespace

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

bool isNewPlayersFirstVisit(const SlotModel& slot, const UserModel& user) {
    return user.firstTimer && slot.firstTime && isFirstDestination(slot);
}

void showBoostersTutorialIfDue(SlotModel& slot, const UserModel& user, const BusPort& moduleBus) {
    constexpr unsigned NEW_PLAYERS_SPIN = 5;
    if (isNewPlayersFirstVisit(slot, user) && slot.cumulativeSpins == NEW_PLAYERS_SPIN) {
        moduleBus.send(ClientEvent::SHOW_BOOSTERS_TUTORIAL);
    } else if (!isFirstDestination(slot) && slot.cumulativeSpins == slot.boosterSpinCheck) {
        moduleBus.send(ClientEvent::SHOW_BOOSTERS_TUTORIAL);
        slot.increaseBoosterSpinCheck();
    }
}

} // namespace vevizir::outcome
