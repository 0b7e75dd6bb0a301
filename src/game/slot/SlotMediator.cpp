/*
 * Connects the slot's view to the two buses: events fill the background, remove the welcome screen
 * and open or close the overlays. While the pay table or a bonus game is open, the boosters are
 * disabled.
 */
#include "game/slot/SlotMediator.h"

#include "game/event/Events.h"

namespace vevizir::slot {

void SlotMediator::onRegister() {
    contextBus.on(SlotEvent::ASSETS_LOADED, [this](const Event& e) { view->setBackground(*e[key::domain]); });
    moduleBus.on(SlotEvent::START_PLAYING, [this] { view->removeWelcomeScreen(); });
    listenForOverlays();
    relay(view, moduleBus, {ClientEvent::UNLOAD_BONUS_GAME});

    // Sent after all handlers are in place, so that none of the answers can be missed.
    contextBus.send(SlotEvent::REQUEST_SLOT_DATA);
    contextBus.send(SlotEvent::CREATE_GENERIC_SLOT_SOUNDS);
}

void SlotMediator::listenForOverlays() {
    contextBus.on(SlotEvent::SHOW_PAY_TABLE_POP_UP, [this] {
        view->showPayTable();
        enableBoosters(false);
    });
    contextBus.on(SlotEvent::HIDE_PAY_TABLE_POP_UP, [this] {
        view->hidePayTable();
        enableBoosters(true);
    });
    contextBus.on(SlotEvent::SHOW_BONUS_GAME, [this] {
        view->showBonusGame();
        enableBoosters(false);
    });
    // BONUS_GAME_COMPLETED is sent while the layer is still fading. UNLOAD_BONUS_GAME follows when
    // the fade has ended, through the relay set up in onRegister().
    moduleBus.on(BonusGameEvent::CLOSE_BONUS_GAME, [this] {
        view->hideBonusGame();
        contextBus.send(SlotEvent::BONUS_GAME_COMPLETED);
        enableBoosters(true);
    });
}

// The armed booster stays armed.
void SlotMediator::enableBoosters(bool enable) {
    moduleBus.send(enable ? ShoppingEvent::ENABLE_SHOPPING_ITEMS : ShoppingEvent::DISABLE_SHOPPING_ITEMS,
                   {key::unselectAll = false});
}

} // namespace vevizir::slot
