/*
 * Takes a spin from the player's request to the call to the server. `makeOrder` works out the
 * price and `canAfford` may refuse it, which also ends auto spin. Only then are tokens, coins,
 * free spins and miles changed, before `start` sets the reels turning and asks for the result.
 */
#include "game/slot/spin/SpinCommands.h"

#include "game/event/Events.h"
#include "game/model/text/TextModel.h"
#include "game/outcome/SpinRules.h"

#include <cmath>

namespace vevizir::slot {
namespace {

bool isMultiSpin(const std::shared_ptr<ItemVO>& booster) {
    // The name is lowered first, so "Spin X5" matches too.
    return booster && toLower(booster->name).find("spin x") != std::string::npos;
}

} // namespace

void RequestSpinCommand::execute(const Event&) {
    if (slot->reelsTurning) return;
    slot->fiveInARowPopUpDisplayed = false;
    const Order order = makeOrder();
    if (order.free) shopping->selectedGameShoppingItem = nullptr;
    if (!canAfford(order)) return;

    const bool series = order.free || isMultiSpin(order.booster);
    if (order.boosterTokens > 0) payTokens(order.boosterTokens);
    if (series) moduleBus.send(SoundEvent::SLOT_PLAY_FREE_SPIN_LOOP);
    if (!order.free) payCoins(order.bet + order.boosterCoins);
    if (!series) moduleBus.send(SoundEvent::SLOT_PLAY_SPIN_BACKGROUND);
    if (order.free) countFreeSpin();
    countMiles();
    // Has to precede `start`, which clears `gameStatusChecked` for the new spin.
    outcome::makeClosingChecks(*slot, user->firstTimer, moduleBus, contextBus); // of the previous spin
    start(order);
}

RequestSpinCommand::Order RequestSpinCommand::makeOrder() const {
    if (slot->nextSpinIsFree()) return {.free = true};

    Order order{.bet = slot->totalBet(), .booster = shopping->selectedGameShoppingItem};
    if (!order.booster) return order;
    order.giftItemId = user->getUnusedGiftIdByBoosterType(order.booster->boosterType);
    // An owned booster leaves the currency empty and both prices at 0, so the spin costs its bet
    // alone.
    if (!std::isnan(order.giftItemId)) return order;

    order.currencyType = order.booster->getBoosterCurrencyType();
    if (order.currencyType == ItemVO::PRICE_IN_COINS) order.boosterCoins = order.booster->boosterPriceInCoins;
    if (order.currencyType == ItemVO::PRICE_IN_TOKENS) order.boosterTokens = order.booster->boosterPriceInTokens;
    return order;
}

bool RequestSpinCommand::canAfford(const Order& order) {
    if (order.free) return true;
    // Tokens are checked first, so a player short of both hears about tokens only. A booster
    // bought with tokens still needs coins for the bet.
    if (order.boosterTokens > 0 && !user->hasSufficientTokens(order.boosterTokens)) {
        refuseForTokens();
        return false;
    }
    if (user->hasSufficientCoins(toCents(order.bet + order.boosterCoins))) return true;
    if (order.boosterCoins > 0) refuseForCoins({key::message = TextModel::InsufficientCoinsToBuyGameShoppingItem});
    else refuseForCoins();
    return false;
}

void RequestSpinCommand::refuseForCoins(std::initializer_list<PayloadEntry> payload) {
    slot->autoSpin = false;
    moduleBus.send(user->coins == 0 ? ClientEvent::SHOW_OUT_OF_COINS_POP_UP : ClientEvent::INSUFFICIENT_COINS, payload);
}

void RequestSpinCommand::refuseForTokens() {
    slot->autoSpin = false;
    moduleBus.send(user->tokens == 0 ? ClientEvent::SHOW_OUT_OF_TOKENS_POP_UP : ClientEvent::INSUFFICIENT_TOKENS,
                   {key::message = TextModel::InsufficientTokensToBuyGameShoppingItem});
    moduleBus.send(ShoppingEvent::DESELECT_ALL_SHOPPING_ITEMS);
}

void RequestSpinCommand::payTokens(double tokens) {
    user->tokens -= tokens;
    if (user->tokens == 0) slot->showOutOfTokensPopUp = true;
    moduleBus.send(ClientEvent::USER_TOKENS_AMOUNT_UPDATED, {key::tokensAmount = user->tokens});
}

void RequestSpinCommand::payCoins(double coins) {
    // Subtracting doubles leaves remainders, such as 0.3 - 0.1 = 0.19999999999999998, while
    // `refuseForCoins` compares the balance with exactly 0.
    user->coins = toCents(user->coins - coins);
    moduleBus.send(ClientEvent::USER_COINS_AMOUNT_UPDATED, {key::coinsAmount = user->coins});
}

// The first of the free spins left from an earlier visit has no result to be taken off; its answer brings the count.
void RequestSpinCommand::countFreeSpin() {
    const auto result = slot->spinResult();
    // This is still the previous spin's result, as `start` has not yet asked for a new one.
    if (result && result->freeSpins > 0) --result->freeSpins;
    contextBus.send(SlotEvent::FREE_SPINS_AMOUNT_UPDATED);
}

void RequestSpinCommand::countMiles() {
    // Free spins count too. 20 lines at 0.05 take off 1.
    const double miles = slot->linesBet * slot->betPerLine();
    user->frequentFlyerMilesRemaining = numberToText(toCents(textToNumber(user->frequentFlyerMilesRemaining) - miles));
    moduleBus.send(frequentFlyerStatusEvent(*user));
}

void RequestSpinCommand::start(const Order& order) {
    // The same amounts that `payCoins` and `payTokens` took; a free spin opens with 0 and 0.
    balances->openSpin(order.bet + order.boosterCoins, order.boosterTokens);
    slot->spinBooster = order.booster;
    // Set before the events, so a request made while they are handled is turned away.
    slot->reelsTurning = true;
    contextBus.send(SlotEvent::START_SPIN);
    // A missing booster or gift travels as NaN, which the service leaves out of its query.
    contextBus.send(SlotEvent::REQUEST_SPIN_DATA,
                    {key::shoppingItemId = order.booster ? order.booster->id : NOT_A_NUMBER,
                     key::giftItemId = order.giftItemId, key::currencyType = order.currencyType});
    moduleBus.send(ShoppingEvent::DISABLE_SHOPPING_ITEMS, {key::unselectAll = order.free});
    slot->gameStatusChecked = false;
}

void RequestSpinDataCommand::execute(const Event& event) {
    slot->incrementCumulativeSpins();
    service->requestData(slot->linesBet, slot->betPerLine(), event.get(key::shoppingItemId, NOT_A_NUMBER),
                         event.get(key::giftItemId, NOT_A_NUMBER), event.get(key::currencyType));
}

void StartAutoSpinCommand::execute(const Event&) {
    if (slot->freeSpin) return;
    // Set before the request, because a refusal switches auto spin off; set afterwards, it could
    // undo that.
    slot->autoSpin = true;
    contextBus.send(SlotEvent::REQUEST_SPIN);
}

} // namespace vevizir::slot
