/*
 * Decides how a spin's win is celebrated and when its balances come in. A spin with winning lines
 * goes to the win type step, which asks for a pop-up or goes directly to the pay lines; one
 * without goes to the summary of free spins. The server's balances are applied as the pay lines
 * start, so the coins do not rise ahead of a pop-up.
 */
#include "game/outcome/chain/WinSteps.h"

#include "game/event/Events.h"
#include "game/model/shopping/ItemVO.h"
#include "game/model/slot/ReelModel.h"
#include "game/outcome/SpinBalances.h"
#include "game/outcome/SpinRules.h"

#include <algorithm>

namespace vevizir::outcome {
namespace {

// In total bets. A pop-up takes more than this; the big-win sound plays from exactly this on.
constexpr double BIG_WIN_BETS = 2;
constexpr double MEGA_WIN_BETS = 4;

bool spansAllReels(const LineWonVO& line) {
    return line.winningSymbols == REEL_COUNT;
}

} // namespace

void CheckSpinResultsCommand::execute(const Event&) {
    stopAutoSpinOnBonusOrScatter();
    contextBus.send(result().linesWon.empty() ? SlotEvent::CHECK_FREE_SPIN_RESULTS : SlotEvent::CHECK_WIN_TYPE);
}

void CheckWinTypeCommand::execute(const Event&) {
    const bool popUpShown = showWinPopUp();

    // The booster that went with the spin: by now the player may have armed another.
    if (result().coinsWon > 0 && slot->spinBooster && winFactor(slot->spinBooster->boosterType) > 1) {
        contextBus.send(SlotEvent::SHOW_BOOSTER_WIN_POP_UP);
    }

    // With a pop-up the pay lines are not requested here: the event that hides it decides whether
    // they follow.
    if (!popUpShown) return contextBus.send(SlotEvent::SHOW_PAYLINE_ANIMATIONS);
    contextBus.send(SlotEvent::STOP_AUTO_SPIN);
    // Set by any win pop-up, not just by five in a row. While it stands, a line across all reels
    // is ignored and a win is judged by its coins alone.
    slot->fiveInARowPopUpDisplayed = true;
}

bool CheckWinTypeCommand::showWinPopUp() const {
    const double coinsWon = result().coinsWon;
    const auto celebrate = [&](const EventType& showEvent, std::string story) {
        contextBus.send(showEvent);
        postStory(std::move(story), {key::coins = coinsWon});
        return true;
    };

    // Tested before the amounts, so a win large enough for the mega pop-up still shows as five in
    // a row when a line spans all reels.
    if (!slot->fiveInARowPopUpDisplayed && std::ranges::any_of(result().linesWon, spansAllReels)) {
        return celebrate(SlotEvent::SHOW_FIVE_IN_A_ROW_POP_UP, "five_in_a_row");
    }
    // The larger limit goes first, or a mega win would stop at the big one. With a total bet of
    // 100, 401 coins are a mega win, 400 and 201 a big win, and 200 gets no pop-up.
    if (coinsWon > MEGA_WIN_BETS * slot->totalBet()) return celebrate(SlotEvent::SHOW_MEGA_WIN_POP_UP, "mega_win");
    if (coinsWon > BIG_WIN_BETS * slot->totalBet()) return celebrate(SlotEvent::SHOW_BIG_WIN_POP_UP, "big_win");
    return false;
}

void StartPaylineAnimationsCommand::execute(const Event&) {
    contextBus.send(SlotEvent::START_PAYLINE_ANIMATIONS);
    applyServerBalances(result(), balances->spin(), *balances, *user, moduleBus);

    const bool big = result().coinsWon >= BIG_WIN_BETS * slot->totalBet();
    moduleBus.send(big ? SoundEvent::SLOT_PLAY_BIG_WIN : SoundEvent::SLOT_PLAY_WIN);
}

void CheckFreeSpinResultsCommand::execute(const Event&) {
    constexpr double LONGEST_SERIES_WITHOUT_SUMMARY = 3;
    stopAutoSpinOnBonusOrScatter();

    const auto& series = result().freeSpinResults;
    // A series of 3 spins gets no summary; one of 4 does if it won coins.
    const bool worthASummary = series && series->totalCoins > 0 && series->totalSpins > LONGEST_SERIES_WITHOUT_SUMMARY;
    contextBus.send(worthASummary ? SlotEvent::SHOW_FREE_SPIN_RESULTS_POP_UP : SlotEvent::CHECK_BONUS_GAME);
}

} // namespace vevizir::outcome
