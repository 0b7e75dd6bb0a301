#pragma once

#include "engine/framework/Bus.h"
#include "game/event/PayloadTypes.h"
#include "game/model/slot/SlotModel.h"

// Rules that the chain shares with its pop-ups and with the slot.
namespace vevizir::outcome {

// What the pay table grants for so many scatter symbols; 0 when it has no such entry.
unsigned freeSpinsWon(const ReelSymbolList& payTable, std::size_t scatterCount);

// By how much a booster multiplies a win; 1 for a type that does not.
int winFactor(std::string_view boosterType);

// Gives the destination the stars that it does not hold yet, and returns the award event of each.
std::vector<EventType> takeNewStars(const StarsData& stars, DestinationVO& destination);

// Makes the checks that close the latest spin of the open slot, unless they have been made: the boosters tutorial when
// it is due, and the star check of the spin's result. The spin's outcome makes them at its end or, when it did not get
// so far, the next spin request. Says whether they were still to be made.
bool makeClosingChecks(SlotModel& slot, bool firstTimer, const BusPort& moduleBus, const BusPort& contextBus);

} // namespace vevizir::outcome
