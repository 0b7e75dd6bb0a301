/*
 * Works out the bet, the jackpot and the spin state of one visit. The bet is kept as an index into
 * betAmounts and a number of lines, so its amounts are read afresh at each call. The slot data
 * must therefore be in place before the bet is moved or the jackpot set. Once a spin result is
 * stored, it alone decides whether the next spin is free.
 */
#include "game/model/slot/SlotModel.h"

#include "game/event/SlotEvent.h"
#include "game/model/util/AssetAddress.h"
#include "game/model/util/FindRecord.h"
#include "game/model/util/MathUtil.h"

#include <algorithm>
#include <cmath>

namespace vevizir::inline model {

std::string SlotModel::assetsLocation() const {
    return packageVariant(listedAssetsLocation, "_mobile_android");
}

double SlotModel::betPerLine() const {
    const bool inList = betPerLineIndex >= 0 && betPerLineIndex < std::ssize(betAmounts);
    return inList ? betAmounts[betPerLineIndex] : NOT_A_NUMBER;
}

double SlotModel::totalBet() const {
    return MathUtil::RoundDecimal(betPerLine() * linesBet, 2);
}

void SlotModel::selectBetAmount(double amount) {
    betPerLineIndex = stepOf(amount);
}

void SlotModel::increaseBetAmount() {
    // With steps 1, 2, 5 and a maxBet of 2 the index runs 0, 1, 0.
    if (++betPerLineIndex > stepOf(maxBet)) betPerLineIndex = 0;
}

void SlotModel::decreaseBetAmount() {
    if (--betPerLineIndex < 0) betPerLineIndex = stepOf(maxBet);
}

void SlotModel::addBetLine() {
    linesBet = linesBet < maxLines ? linesBet + 1 : 1;
}

void SlotModel::removeBetLine() {
    // linesBet is unsigned, so it is tested before the subtraction; taking 1 from 0 would wrap to
    // a huge number.
    linesBet = linesBet > 1 ? linesBet - 1 : maxLines;
}

void SlotModel::setMaxBet() {
    selectBetAmount(maxBet);
    linesBet = maxLines;
}

void SlotModel::setJackpotValue() {
    constexpr double JACKPOT_FACTOR = 3;
    double bestPay = 0;
    for (const auto& symbol : symbolValues) {
        // A NaN pay fails the comparison, so symbols that pay nothing for five drop out.
        if (!symbol->isBonus() && symbol->value5Max > bestPay) bestPay = symbol->value5Max;
    }
    // The pay loses its fraction first: 250.5 at a maxBet of 2 gives 250 * 2 * 3 = 1500.
    _jackpot = std::trunc(bestPay) * maxBet * JACKPOT_FACTOR;
    // A spin that is answered after its visit has ended must not reach the next one.
    if (!silenced()) contextBus.send(SlotEvent::JACKPOT_VALUE_UPDATED, {key::jackpot = _jackpot});
}

void SlotModel::setSpinResult(std::shared_ptr<SpinResultVO> result) {
    _spinResult = std::move(result);
    freeSpin = _spinResult && _spinResult->freeSpins > 0;
    pendingFreeSpins = 0;
}

std::string SlotModel::getBetLineLineById(unsigned id) const {
    return betLineById(id).betLine;
}

unsigned SlotModel::getBetLineIndexById(unsigned id) const {
    return betLineById(id).lineIndex;
}

std::shared_ptr<ReelSymbolVO> SlotModel::getReelSymbolById(unsigned id) const {
    return findRecord(symbolValues, &ReelSymbolVO::id, id);
}

void SlotModel::reset() {
    fiveInARowPopUpDisplayed = false;
    resetCumulativeSpins();
}

bool SlotModel::takeBoostersTutorial(bool firstTimer) {
    constexpr unsigned FIRST_TIMERS_SPIN = 5;
    if (nextSpinIsFree() || autoSpin) return false;
    if (isFirstDestination()) return firstTimer && firstTime && cumulativeSpins == FIRST_TIMERS_SPIN;
    if (cumulativeSpins != boosterSpinCheck) return false;
    // The spin count equals the mark here, so the mark triples: 2 * 4 + 4 = 12.
    increaseBoosterSpinCheck();
    return true;
}

// The first step stands in for an amount that the list lacks.
int SlotModel::stepOf(double amount) const {
    // Doubles are compared exactly, so pass an amount taken from the list, not a recalculated one.
    const auto step = std::ranges::find(betAmounts, amount);
    return step == betAmounts.end() ? 0 : static_cast<int>(step - betAmounts.begin());
}

BetLine SlotModel::betLineById(unsigned id) const {
    const auto line = std::ranges::find(betLines, id, &BetLine::id);
    return line == betLines.end() ? BetLine{} : *line;
}

} // namespace vevizir::inline model
