#pragma once

#include "game/model/slot/SlotModel.h"
#include "game/model/user/UserModel.h"

// Rules that the chain shares with its pop-ups and with the spin request.
namespace vevizir::outcome {

// What the pay table grants for so many scatter symbols; 0 when it has no such entry.
unsigned freeSpinsWon(const ReelSymbolList& payTable, std::size_t scatterCount);

// By how much a booster multiplies a win; 1 for a type that does not.
int winFactor(std::string_view boosterType);

// A new player's first time in the first destination, where the tutorials come by spin count.
bool isNewPlayersFirstVisit(const SlotModel& slot, const UserModel& user);

// The first destination shows it once, to a new player; the others at ever longer intervals in every visit.
void showBoostersTutorialIfDue(SlotModel& slot, const UserModel& user, const BusPort& moduleBus);

} // namespace vevizir::outcome
