#include "game/outcome/SpinRules.h"

#include "game/model/shopping/ItemVO.h"

#include <algorithm>

namespace vevizir::outcome {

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

} // namespace vevizir::outcome
