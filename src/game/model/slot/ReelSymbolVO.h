#pragma once

#include "engine/core/Text.h"
#include "game/model/util/NotANumber.h"

#include <memory>
#include <string>
#include <vector>

namespace vevizir::inline model {

// What one symbol of the slot pays for two to five of a kind; NaN where it pays nothing. A scatter's minimum values are
// the free spins that it wins.
struct ReelSymbolVO {
    unsigned id = 0;
    unsigned symbolIndex = 0;
    std::string symbolType;
    std::string valueType;
    double value2Min = NOT_A_NUMBER;
    double value2Max = NOT_A_NUMBER;
    double value3Min = NOT_A_NUMBER;
    double value3Max = NOT_A_NUMBER;
    double value4Min = NOT_A_NUMBER;
    double value4Max = NOT_A_NUMBER;
    double value5Min = NOT_A_NUMBER;
    double value5Max = NOT_A_NUMBER;

    bool isWild() const { return toLower(symbolType) == "wild"; }
    bool isBonus() const { return toLower(symbolType) == "bonus"; }
    bool isScatter() const { return toLower(symbolType) == "scatter"; }
};

using ReelSymbolList = std::vector<std::shared_ptr<ReelSymbolVO>>;

} // namespace vevizir::inline model
