/*
 * Ends a spin's chain. The status step schedules the next automatic spin or reports the spin as
 * completed and makes the closing checks, which ask for the star step. That one marks new stars
 * and credits the prize before announcing it. Badges and warnings about empty purses follow in the
 * status step.
 */
#include "game/outcome/chain/ClosingSteps.h"

#include "game/event/Events.h"
#include "game/outcome/SpinBalances.h"
#include "game/outcome/SpinRules.h"

namespace vevizir::outcome {
namespace {

constexpr Millis PAUSE_BETWEEN_SPINS = 1000ms;

// Counted in a new player's first visit.
constexpr unsigned MAX_BET_TUTORIAL_SPIN = 1;
constexpr unsigned LIKE_CHECK_SPIN = 3;

} // namespace

void CheckGameStatusCommand::execute(const Event&) {
    if (slot->spinsByItself()) {
        scheduleNextSpin();
    } else {
        contextBus.send(SlotEvent::SPIN_PROCESS_COMPLETED);
        guideNewPlayer();
        // False means that this spin's checks were made already, and then its badges and warnings
        // are skipped too. The automatic branch does not make them, and leaves them to the next
        // spin request.
        if (!makeClosingChecks(*slot, user->firstTimer, moduleBus, contextBus)) return;
    }

    user->mergeBadges(result().badges);
    const bool moreToCome = hasBonusOrScatter() || result().freeSpins > 0;
    if (!moreToCome) warnOfEmptyPurses();
}

// The visit owns the wait, so that it cannot start a paid spin in the next destination.
void CheckGameStatusCommand::scheduleNextSpin() const {
    // Captures the visit and not the command, so the command need not outlive the wait.
    slot->after(PAUSE_BETWEEN_SPINS, [&visit = *slot] { visit.contextBus.send(SlotEvent::REQUEST_SPIN); });
}

void CheckGameStatusCommand::guideNewPlayer() const {
    if (!user->firstTimer || !slot->firstTime || !slot->isFirstDestination()) return;
    // Equality ties each hint to one spin count: 1 brings the first and 3 the second, while 2 or 4
    // brings neither.
    if (slot->cumulativeSpins == MAX_BET_TUTORIAL_SPIN) moduleBus.send(ClientEvent::SHOW_MAX_BET_TUTORIAL);
    if (slot->cumulativeSpins == LIKE_CHECK_SPIN) moduleBus.send(ClientEvent::CHECK_LIKE, {key::forceDisplay = true});
}

void CheckGameStatusCommand::warnOfEmptyPurses() const {
    if (user->coins == 0) {
        moduleBus.send(ClientEvent::SHOW_OUT_OF_COINS_POP_UP);
        contextBus.send(SlotEvent::STOP_PAYLINE_ANIMATIONS);
    }
    // Unlike the coins warning, this one clears its own flag, so it stays away until the flag is
    // set again.
    if (user->tokens == 0 && slot->showOutOfTokensPopUp) {
        moduleBus.send(ClientEvent::SHOW_OUT_OF_TOKENS_POP_UP);
        moduleBus.send(ShoppingEvent::DESELECT_ALL_SHOPPING_ITEMS);
        contextBus.send(SlotEvent::STOP_PAYLINE_ANIMATIONS);
        slot->showOutOfTokensPopUp = false;
    }
}

void CheckStarAwardsCommand::execute(const Event& event) {
    const StarsData& stars = require(event[key::starsData], "the spin's stars");
    for (const EventType& award : takeNewStars(stars, destination())) moduleBus.send(award);

    if (!creditStarsPrize(stars, balances->spin(), *balances, *user, moduleBus)) return;
    moduleBus.send(SlotEvent::AWARD_STARS_PRIZE, {key::prize = stars.slotStarsPrize});
    moduleBus.send(SoundEvent::DAILY_BONUS);
}

} // namespace vevizir::outcome
