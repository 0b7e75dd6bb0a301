#pragma once

#include "game/model/slot/ReelSymbolVO.h"

// Rules that the chain shares with its pop-ups.
namespace vevizir::outcome {

// What the pay table grants for so many scatter symbols; 0 when it has no such entry.
unsigned freeSpinsWon(const ReelSymbolList& payTable, std::size_t scatterCount);

// By how much a booster multiplies a win; 1 for a type that does not.
int winFactor(std::string_view boosterType);

} // namespace vevizir::outcome
