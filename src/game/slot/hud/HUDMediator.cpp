/*
 * Keeps the control bar in step with the game: events from both buses become calls on the view,
 * with figures read from the slot and user models. In return it passes the bar's own events on,
 * those about bets and spins to the context bus, sounds and client events to the module bus. It
 * also decides when the buttons are locked and freed around a spin.
 */
#include "game/slot/hud/HUDMediator.h"

#include "game/event/Events.h"

namespace vevizir::slot {

void HUDMediator::onRegister() {
    listenForSetUp();
    listenForFigures();
    listenForSpins();
    listenForStars();

    // What the bar raises reaches a bus only if it is listed in one of these two relays, so a new
    // event needs an entry here.
    relay(view, contextBus,
          {SlotEvent::SHOW_PAY_TABLE_POP_UP, SlotEvent::ADD_BET_LINE, SlotEvent::REMOVE_BET_LINE,
           SlotEvent::INCREASE_BET_AMOUNT, SlotEvent::DECREASE_BET_AMOUNT, SlotEvent::SET_MAX_BET,
           SlotEvent::REQUEST_SPIN});
    relay(view, moduleBus,
          {SoundEvent::BUTTON_OVER, SoundEvent::BUTTON_CLICKED, SoundEvent::SLOT_SHOW_PAY_TABLE_CLICKED,
           SoundEvent::SLOT_INCREASE_BET_CLICKED, SoundEvent::SLOT_DECREASE_BET_CLICKED, SoundEvent::SLOT_SPIN_CLICKED,
           ClientEvent::SHOW_COLLECTIONS_POPUP, ClientEvent::CLIENT_TRACK_EVENT});
}

void HUDMediator::listenForSetUp() {
    contextBus.on(SlotEvent::ARRANGE_HUD_ASSETS, [this](const Event& e) {
        view->arrangeAssets(slot->linesBet, slot->betPerLine(), slot->totalBet(), user->coins, *e[key::domain]);
        view->setJackpotValue(slot->jackpot());
        // Sent once the bar stands and has its figures, with the same domain for whoever goes on
        // from here.
        contextBus.send(SlotEvent::HUD_ASSETS_ARRANGED, {key::domain = e[key::domain]});
    });
    contextBus.on(SlotEvent::REEL_DATA_RECEIVED, [this](const Event& e) {
        // Free spins may already be waiting when the slot opens, and then the title shows them
        // before the first spin.
        if (e[key::freeSpins] > 0) view->showFreeSpinTitle(toUint32(e[key::freeSpins]));
        view->setStarsAwarded(require(destinations->selectedDestination, "the open destination").starsAwarded());
    });
}

void HUDMediator::listenForFigures() {
    // A change of lines alters the total but not the bet per line, so that box is left alone.
    contextBus.on(SlotEvent::BET_LINES_UPDATED, [this] {
        view->updateLinesBetBox(slot->linesBet);
        view->updateBetAmountBox(slot->totalBet());
    });
    contextBus.on(SlotEvent::BET_AMOUNT_UPDATED, [this] {
        view->updateBetPerLineBox(slot->betPerLine());
        view->updateBetAmountBox(slot->totalBet());
    });
    contextBus.on(SlotEvent::JACKPOT_VALUE_UPDATED, [this](const Event& e) { view->setJackpotValue(e[key::jackpot]); });

    moduleBus.on(ClientEvent::USER_COINS_AMOUNT_UPDATED,
                 [this](const Event& e) { view->updateCoinsBalanceBox(e[key::coinsAmount]); });
    moduleBus.on(ClientEvent::USER_COINS_AMOUNT_INCREASED, [this](const Event& e) {
        view->increaseCoinsBalanceBox(e[key::coinsAmount]);
        const auto result = slot->spinResult();
        // While the reels turn, the result is that of the spin before, or still a secret.
        if (result && result->coinsWon > 0 && !slot->reelsTurning) view->updateWinAmountBox(result->coinsWon);
    });
}

void HUDMediator::listenForSpins() {
    contextBus.on(SlotEvent::START_SPIN, [this] { onStartSpin(); });
    contextBus.on(SlotEvent::SPIN_COMPLETED, [this] {
        const SpinResultVO& result = require(slot->spinResult(), "the spin result");
        // A result that brings a bonus game or free spins is not over yet. With 10 free spins this
        // is false and the buttons stay locked until SPIN_PROCESS_COMPLETED; with none and no
        // bonus it is true.
        onSpinOver(result.bonus.empty() && result.freeSpins == 0);
    });
    contextBus.on(SlotEvent::SPIN_PROCESS_COMPLETED, [this] { onSpinOver(true); });
    // The summary is the one pop-up of a spin's outcome that can open with the buttons free. Closing it goes on with
    // that outcome, so no new spin may have started beneath it.
    contextBus.on(SlotEvent::SHOW_FREE_SPIN_RESULTS_POP_UP, [this] { view->cancelSpinRequest(); });
    moduleBus.on(SlotEvent::START_PLAYING, [this] { view->unlockButtons(); });
    // The spin cannot be paid for, so no end of a spin will come to free the buttons.
    moduleBus.on(ClientEvent::INSUFFICIENT_COINS, [this] { view->unlockButtons(); });
}

void HUDMediator::listenForStars() {
    for (const auto& award :
         {SlotEvent::AWARD_BIG_WIN_STAR, SlotEvent::AWARD_MEGA_WIN_STAR, SlotEvent::AWARD_FIVE_IN_A_ROW_STAR,
          SlotEvent::AWARD_SCATTER_STAR, SlotEvent::AWARD_BONUS_GAME_STAR}) {
        // The kind of achievement makes no difference here, as each one lights the next star in
        // the row.
        moduleBus.on(award, [this] { view->awardStar(); });
    }
    moduleBus.on(SlotEvent::AWARD_STARS_PRIZE, [this](const Event& e) { view->awardStarPrize(e[key::prize]); });
}

// Locks the bar and clears the last win before the reels turn. During free spins, a result with 9
// left makes the title show 10, which counts the spin now starting.
void HUDMediator::onStartSpin() {
    if (user->firstTimer && slot->firstTime) moduleBus.send(ClientEvent::HIDE_TUTORIAL);
    view->lockButtons();
    view->resetWinAmount();
    // The spin that now starts has already been taken off the count.
    if (slot->freeSpin) view->showFreeSpinTitle(require(slot->spinResult(), "the spin result").freeSpins + 1);
}

void HUDMediator::onSpinOver(bool mayPlayOn) {
    // When the slot spins by itself the buttons and the boosters stay locked, since the next spin
    // follows without a tap.
    if (mayPlayOn && !slot->spinsByItself()) {
        view->unlockButtons();
        moduleBus.send(ShoppingEvent::ENABLE_SHOPPING_ITEMS);
    }
    // Outside the test above, so the title goes when free spins end, even if the buttons must stay
    // locked.
    if (!slot->freeSpin) view->hideFreeSpinTitle();
}

} // namespace vevizir::slot
