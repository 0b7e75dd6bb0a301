/*
 * Ties the reels to the two event buses. Load events build the reels and then fill them, each step
 * answering with an event of its own; play events start spins, hand over results and start
 * animations. What the reels raise goes back out, with the model updated first when a spin
 * completes.
 */
#include "game/slot/reels/ReelsMediator.h"

#include "game/event/Events.h"

namespace vevizir::slot {

void ReelsMediator::onRegister() {
    listenForSetUp();
    listenForPlay();
    relayFromView();
}

void ReelsMediator::listenForSetUp() {
    contextBus.on(SlotEvent::ARRANGE_REEL_ASSETS, [this](const Event& e) {
        view->arrangeReels();
        contextBus.send(SlotEvent::REEL_ASSETS_ARRANGED, {key::domain = e[key::domain]});
    });
    contextBus.on(SlotEvent::ARRANGE_REEL_SYMBOLS, [this](const Event& e) {
        view->arrangeSymbols(*slot, *strips, *e[key::domain]);
        // `startSpin` times its laps and stops by these lengths, so they are set before the
        // symbols are announced as arranged.
        view->setSpinSoundDurations(sounds->getSlotSpinLength(), sounds->getSlotStopsLength());
        contextBus.send(SlotEvent::REEL_SYMBOLS_ARRANGED);
    });
}

void ReelsMediator::listenForPlay() {
    contextBus.on(SlotEvent::START_SPIN, [this] { view->startSpin(); });
    // Reads the result from the model, not from the event, so the model has to hold it before this
    // event is sent.
    contextBus.on(SlotEvent::SPIN_DATA_RECEIVED, [this] { view->setSpinResults(result().lineResults); });
    moduleBus.on(ClientEvent::HTTP_REQUEST_ERROR, [this] { view->stopAllSpins(); });

    contextBus.on(SlotEvent::START_WILD_SYMBOL_ANIMATIONS,
                  [this](const Event& e) { view->startWildSymbolAnimations(e[key::symbolPositions], *slot); });
    contextBus.on(SlotEvent::START_BONUS_SYMBOL_ANIMATIONS, [this](const Event& e) {
        contextBus.send(SlotEvent::STOP_PAYLINE_ANIMATIONS);
        view->startBonusSymbolAnimations(e[key::bonusSymbols]);
        moduleBus.send(SoundEvent::SLOT_PLAY_BONUS_WIN);
    });
    contextBus.on(SlotEvent::START_SCATTER_SYMBOL_ANIMATIONS, [this](const Event& e) {
        contextBus.send(SlotEvent::STOP_PAYLINE_ANIMATIONS);
        view->startScatterSymbolAnimations(e[key::scatterSymbols]);
        moduleBus.send(SoundEvent::SLOT_PLAY_SCATTER_WIN);
    });
}

void ReelsMediator::relayFromView() {
    onView(SlotEvent::SPIN_COMPLETED, [this](const Event& e) {
        // Cleared before the event goes on, since `RequestSpinCommand` ignores requests while it
        // is set.
        slot->reelsTurning = false;
        contextBus.send(e);
    });
    relay(view, contextBus,
          {SlotEvent::BONUS_SYMBOL_ANIMATIONS_COMPLETED, SlotEvent::SCATTER_SYMBOL_ANIMATIONS_COMPLETED});
    relay(view, moduleBus,
          {SoundEvent::SLOT_PLAY_REEL_1_STOP, SoundEvent::SLOT_PLAY_REEL_2_STOP, SoundEvent::SLOT_PLAY_REEL_3_STOP,
           SoundEvent::SLOT_PLAY_REEL_4_STOP, SoundEvent::SLOT_PLAY_WILD_WIN});
    // Kept out of the relay above, which would send it twice. Reels stop only once a result is in,
    // so `result()` can be read here; with free spins left the loop plays on.
    onView(SoundEvent::SLOT_PLAY_REEL_5_STOP, [this](const Event& e) {
        moduleBus.send(e);
        if (result().freeSpins == 0) moduleBus.send(SoundEvent::SLOT_STOP_FREE_SPIN_LOOP);
    });
}

} // namespace vevizir::slot
