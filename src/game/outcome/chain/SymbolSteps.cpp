/*
 * Deals with bonus symbols first, then scatter symbols, and goes to the game status check when
 * there are no scatter symbols. A step that starts an animation sends no next check, so the chain
 * waits for a later event.
 */
#include "game/outcome/chain/SymbolSteps.h"

#include "engine/core/Log.h"
#include "game/event/Events.h"
#include "game/outcome/SpinRules.h"

namespace vevizir::outcome {

void CheckBonusCommand::execute(const Event&) {
    // Looks at both kinds, so a spin with scatter symbols alone is also stopped here; the scatter
    // step does not repeat it.
    if (hasBonusOrScatter()) {
        contextBus.send(SlotEvent::STOP_PAYLINE_ANIMATIONS);
        contextBus.send(SlotEvent::STOP_AUTO_SPIN);
    }

    if (result().bonus.empty()) return contextBus.send(SlotEvent::CHECK_SCATTER);
    // Without a level to play, the chain moves on to the scatter symbols and does not stall on the
    // bonus.
    if (bonusGame->levels().empty()) {
        warn("a spin has bonus symbols but no bonus game to play");
        return contextBus.send(SlotEvent::CHECK_SCATTER);
    }

    contextBus.send(SlotEvent::START_BONUS_SYMBOL_ANIMATIONS, {key::bonusSymbols = result().bonus});
    postStory("bonus_game");
}

void ShowBonusGameCommand::execute(const Event&) {
    moduleBus.send(ClientEvent::LOAD_BONUS_GAME_MODULE, {key::betAmount = slot->betPerLine()});
}

void CheckScatterCommand::execute(const Event&) {
    if (result().scatter.empty()) return contextBus.send(SlotEvent::CHECK_GAME_STATUS);

    contextBus.send(SlotEvent::START_SCATTER_SYMBOL_ANIMATIONS, {key::scatterSymbols = result().scatter});
    postStory("free_spin", {key::freeSpins = freeSpinsWon(slot->symbolValues, result().scatter.size())});
}

} // namespace vevizir::outcome
