/*
 * Requests the slot data and the reel data, stores the answers in the models and announces them on
 * the context bus, where the load chain picks them up. Each answer is parsed before anything is
 * sent, so one that the parser refuses announces nothing. The loading bar hears of a step after
 * its data has been announced.
 */
#include "game/slot/load/GameDataServices.h"

#include "game/event/ShoppingEvent.h"
#include "game/event/SlotEvent.h"
#include "game/slot/load/LoadProgress.h"

namespace vevizir::slot {

void LoadStepService::reportFailure(const std::string& message) {
    HTTPServiceAbstract::reportFailure(message);
    // Comes after the report, since silencing the slot ends the visit.
    slot->silence();
}

void SlotDataLoaderService::requestData(int destinationId, std::shared_ptr<ClassDomain>) {
    request(game->slotDataUrl(), {{"did", std::to_string(destinationId)}});
}

void SlotDataLoaderService::handleLoadComplete(const std::string& answer) {
    guarded([&] {
        const SlotData data = parser->parse(answer, *slot);
        // A destination without a sale of its own falls back on the user's general one.
        user->destinationCurrencySale = data.currencySaleVO ? data.currencySaleVO : user->currencySale;
        contextBus.send(SlotEvent::SLOT_DATA_RECEIVED, {key::gameModel = slot.shared()});
        creditArrivalTokens(data.userTokens);
        creditArrivalCoins();
        moduleBus.send(loadProgress(LoadStep::slotData));
    });
}

void SlotDataLoaderService::creditArrivalTokens(double userTokens) {
    // Written as a negation so that a balance that is not a number is turned away too; `userTokens
    // <= 0` would be false for it and let it through.
    if (!(userTokens > 0) || slot->bonusTokens == 0) return;
    user->tokens = balances->tokensNow(asked(), userTokens);
    // On a first visit the welcome screen announces them.
    if (!slot->firstTime) moduleBus.send(ClientEvent::USER_TOKENS_AMOUNT_INCREASED, {key::tokensAmount = user->tokens});
}

// The server has granted the coins that the welcome screen shows, but names no balance before the first won line.
void SlotDataLoaderService::creditArrivalCoins() {
    // The parser stores -1 when the answer names no bonus coins, so the test has to be for more
    // than zero.
    if (!(slot->firstTime && slot->bonusCoins > 0)) return;
    user->coins = balances->coinsWithPrize(asked(), slot->bonusCoins);
    moduleBus.send(ClientEvent::USER_COINS_AMOUNT_UPDATED, {key::coinsAmount = user->coins});
}

void ReelDataLoaderService::requestData(int destinationId, std::shared_ptr<ClassDomain> domain) {
    // Kept until the answer arrives, as handleLoadComplete is not handed the domain but has to
    // send it on for the symbols.
    _domain = std::move(domain);
    request(game->reelDataUrl(), {{"did", std::to_string(destinationId)}});
}

void ReelDataLoaderService::handleLoadComplete(const std::string& answer) {
    guarded([&] {
        ReelData data = parser->parse(answer);
        strips->reelValues = std::move(data.reelValues);
        slot->promoUrl = data.promoUrl;
        // Set before the event goes out, so that its listeners find the model already up to date.
        slot->pendingFreeSpins = data.freeSpins;

        contextBus.send(SlotEvent::REEL_DATA_RECEIVED,
                        {key::reelModel = strips.shared(), key::freeSpins = data.freeSpins, key::domain = _domain});
        if (data.freeSpins > 0) moduleBus.send(ShoppingEvent::DISABLE_SHOPPING_ITEMS, {key::unselectAll = true});
        moduleBus.send(loadProgress(LoadStep::reelData));
    });
}

} // namespace vevizir::slot
