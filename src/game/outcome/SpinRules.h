#pragma once

#include "engine/core/Event.h"
#include "game/event/PayloadTypes.h"
#include "game/model/slot/ReelSymbolVO.h"

// Rules that the chain shares with its pop-ups and with the slot.
namespace vevizir::outcome {

// What the pay table grants for so many scatter symbols; 0 when it has no such entry.
unsigned freeSpinsWon(const ReelSymbolList& payTable, std::size_t scatterCount);

// By how much a booster multiplies a win; 1 for a type that does not.
int winFactor(std::string_view boosterType);

// Gives the destination the stars that it does not hold yet, and returns the award event of each.
std::vector<EventType> takeNewStars(const StarsData& stars, DestinationVO& destination);

} // namespace vevizir::outcome
