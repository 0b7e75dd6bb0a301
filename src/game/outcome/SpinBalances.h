#pragma once

#include "engine/framework/Bus.h"
#include "game/model/slot/SpinResultVO.h"
#include "game/model/user/BalanceBook.h"

// Brings the figures of a spin's answer into the player's record, and announces them. One that the answer left out
// stays as the device has it.
namespace vevizir::outcome {

// The coins with the level's bonus and without the lines.
void applyLevelUpCoins(const SpinResultVO& result, BalanceBook& balances, UserModel& user, const BusPort& moduleBus);
// The coins, the tokens and the experience after the spin.
void applyServerBalances(const SpinResultVO& result, const BalanceBook::Moment& spin, BalanceBook& balances,
                         UserModel& user, const BusPort& moduleBus);
// The experience alone, which need not wait for the reels.
void applyExperience(const SpinResultVO& result, UserModel& user, const BusPort& moduleBus);

// The server's balance leaves this prize to the device. Says whether there was one.
bool creditStarsPrize(const StarsData& stars, const BalanceBook::Moment& spin, BalanceBook& balances, UserModel& user,
                      const BusPort& moduleBus);

} // namespace vevizir::outcome
