/*
 * Requests a spin's result, stores it in the slot model and announces it. If the visit ends first,
 * the service has itself retained until the request is over, and the answer is no longer announced
 * but settled through the ledger.
 */
#include "game/slot/spin/SpinDataLoaderService.h"

#include "engine/framework/Context.h"
#include "game/event/SlotEvent.h"

#include <cmath>

namespace vevizir::slot {

void SpinDataLoaderService::requestData(unsigned lines, double betPerLine, double shoppingItemId, double giftItemId,
                                        const std::string& currencyType) {
    FormFields query{{"lines_bet", std::to_string(lines)}, {"amount_bet", numberToText(betPerLine)}};
    if (!std::isnan(shoppingItemId)) query.emplace_back("shopping_item_id", numberToText(shoppingItemId));
    if (!std::isnan(giftItemId)) query.emplace_back("gift_item_id", numberToText(giftItemId));
    if (!currencyType.empty()) query.emplace_back("currency_type", currencyType);

    // Forgets the last spin, so `endVisit` has nothing to settle if this request fails.
    _result = nullptr;
    _awaitingAnswer = true;
    request(game->spinRequestUrl(), std::move(query));
}

void SpinDataLoaderService::onRequestEnded() {
    _awaitingAnswer = false;
    context().release(*this);
}

void SpinDataLoaderService::handleLoadComplete(const std::string& answer) {
    guarded([&] {
        const SpinData spin = parser->parse(answer, *slot, *bonusGame);
        _result = spin.spinResultVo;
        // Stored before the event, because `ReelsMediator` reads the result from the model.
        slot->setSpinResult(_result);
        if (!_visitEnded) contextBus.send(SlotEvent::SPIN_DATA_RECEIVED, {key::spinResult = _result});
        _ledger->enterProgress(spin);
        if (_visitEnded) settle();
    });
}

void SpinDataLoaderService::endVisit() {
    _visitEnded = true;
    _ledger->endVisit();
    // While an answer is due, settling waits for it; with neither an answer due nor a result,
    // there is nothing to settle.
    if (_awaitingAnswer) context().retain(*this);
    else if (_result) settle();
}

void SpinDataLoaderService::settle() {
    // Winnings are entered only while the spin has not completed on the reels. Awards hang on a
    // check of their own, so either can be entered without the other.
    if (slot->reelsTurning) _ledger->enterWinnings(*_result);
    if (slot->takeClosingChecks()) _ledger->enterAwards(*_result);
}

} // namespace vevizir::slot
