/*
 * Runs the control bar over the art that arrangeAssets() makes from the destination's package.
 * Figures go into its boxes, at once or by a count-up, and taps leave as events for the mediator
 * to pass on. The methods that write to the art do nothing while it is missing, whereas coins and
 * stars are remembered even then. Spin and max bet share a short delay, during which a request can
 * still be cancelled.
 */
#include "game/slot/hud/HUDHolder.h"

#include "engine/ui/NumberFormat.h"
#include "game/event/Events.h"
#include "game/service/tracking/TrackingService.h"

namespace vevizir::slot {
namespace {

// The time between a tap on spin or max bet and the request itself.
constexpr Millis SPIN_DELAY = 200ms;
constexpr Millis COUNT_UP_TIME = 2s;

// From these amounts on, a box leaves out the cents.
constexpr double WHOLE_BET_PER_LINE = 1;
constexpr double WHOLE_TOTAL = 999;

// The limit itself already counts as whole: a bet per line of 0.5 is written with two decimals and
// one of 1 with none, while a total of 998.5 still has its cents.
std::string formatAmount(double amount, double wholeFrom) {
    return formatNumber(amount, amount < wholeFrom ? 2 : 0);
}

} // namespace

void HUDHolder::arrangeAssets(unsigned linesBet, double betPerLine, double totalBet, double coins,
                              const ClassDomain& domain) {
    // Comes first, because the calls below skip their work while there is no art.
    _art = add<HUDHolderView>(domain);
    updateCoinsBalanceBox(coins);
    updateLinesBetBox(linesBet);
    updateBetPerLineBox(betPerLine);
    updateBetAmountBox(totalBet);
    resetWinAmount();

    wireButtons();
    unlockButtons();
    // The way back is in the profile bar.
    _art->backToLobbyButton.visible = false;

    _stars = add<StarWinDisplay>();
    _stars->moveTo(_art->starsPlace.x, _art->starsPlace.y);
    // Stars may have been counted before the bar was arranged, and this lights them now.
    lightStars();
    hideFreeSpinTitle();
}

void HUDHolder::wireButtons() {
    // The request is captured by value, since the handler lives on after this method has returned.
    const auto tapRaises = [this](IGameButton& button, const EventType& sound, const EventType& request) {
        onTap(button, sound, [this, request] { raise(request); });
    };
    tapRaises(_art->payTableButton, SoundEvent::SLOT_SHOW_PAY_TABLE_CLICKED, SlotEvent::SHOW_PAY_TABLE_POP_UP);
    tapRaises(_art->addLineButton, SoundEvent::BUTTON_CLICKED, SlotEvent::ADD_BET_LINE);
    tapRaises(_art->removeLineButton, SoundEvent::BUTTON_CLICKED, SlotEvent::REMOVE_BET_LINE);
    tapRaises(_art->increaseBetButton, SoundEvent::SLOT_INCREASE_BET_CLICKED, SlotEvent::INCREASE_BET_AMOUNT);
    tapRaises(_art->decreaseBetButton, SoundEvent::SLOT_DECREASE_BET_CLICKED, SlotEvent::DECREASE_BET_AMOUNT);
    onTap(_art->sendPostcardButton, SoundEvent::BUTTON_CLICKED, [this] {
        raise(ClientEvent::SHOW_COLLECTIONS_POPUP, {key::shoppingType = ShoppingType::COLLECTION});
        raise(ClientEvent::CLIENT_TRACK_EVENT,
              {key::action = TrackingService::ACTION_CLICK_SEND_POSTCARD_FROM_DESTINATION});
    });
    // These two do not go through onTap(), as their event must wait for the delay in
    // requestSpin().
    listen(_art->spinButton, PointerEvent::CLICK, [this] { requestSpin(false); });
    listen(_art->maxBetButton, PointerEvent::CLICK, [this] { requestSpin(true); });

    for (IGameButton* button : _art->buttons) {
        listen(*button, PointerEvent::OVER, [this, button] {
            if (button->enable()) raise(SoundEvent::BUTTON_OVER);
        });
    }
}

void HUDHolder::onTap(IGameButton& button, const EventType& sound, Callback action) {
    listen(button, PointerEvent::CLICK, [this, &button, sound, action = std::move(action)] {
        // Tested at the tap and not when wiring, so locking needs no change to the listeners. A
        // locked button makes no sound either.
        if (!button.enable()) return;
        raise(sound);
        action();
    });
}

void HUDHolder::requestSpin(bool atMaxBet) {
    // The buttons are still free during the delay, so the running timer has to turn away further
    // taps. Taps at 0 and 100 ms give one request, at 200 ms.
    if (!_art->spinButton.enable() || _spinDelay.running()) return;
    raise(SoundEvent::SLOT_SPIN_CLICKED);
    _spinDelay.start(SPIN_DELAY, [this, atMaxBet] {
        resetWinAmount();
        // The bet is raised before the request, so that the spin is played at the new bet.
        if (atMaxBet) raise(SlotEvent::SET_MAX_BET);
        raise(SlotEvent::REQUEST_SPIN);
    });
}

void HUDHolder::enableButtons(bool enable) {
    if (!_art) return;
    for (IGameButton* button : _art->buttons) button->setEnable(enable);
}

void HUDHolder::setJackpotValue(double jackpot) {
    if (_art) _art->jackpotBox.setText(formatCurrency(jackpot, 0));
}

void HUDHolder::updateLinesBetBox(unsigned lines) {
    if (_art) _art->linesBetBox.setText(std::to_string(lines));
}

void HUDHolder::updateBetPerLineBox(double bet) {
    if (_art) _art->betPerLineBox.setText(formatAmount(bet, WHOLE_BET_PER_LINE));
}

void HUDHolder::updateBetAmountBox(double total) {
    if (_art) _art->betAmountBox.setText(formatAmount(total, WHOLE_TOTAL));
}

void HUDHolder::updateCoinsBalanceBox(double coins) {
    // A count-up still running would write over the new balance with its next step.
    _coinsCountUp.kill();
    _currentCoins = coins;
    showCoins();
}

void HUDHolder::increaseCoinsBalanceBox(double coins) {
    _coinsCountUp.kill();
    // Starts from the figure on show and not from the last target. If a count from 100 to 200 has
    // reached 150 when a balance of 300 arrives, it goes on from 150 to 300.
    _coinsCountUp = tween(*this, COUNT_UP_TIME).value(_currentCoins, coins).ease(Ease::linear);
    _coinsCountUp.onUpdate([this] { showCoins(); });
}

void HUDHolder::showCoins() {
    if (_art) _art->coinsBalanceBox.setText(formatNumber(_currentCoins, 2));
}

void HUDHolder::updateWinAmountBox(double win) {
    // Ends a count still under way and puts the figure back to 0, from which the new one starts.
    resetWinAmount();
    _winCountUp = tween(*this, COUNT_UP_TIME).value(_winAmount, win).ease(Ease::linear);
    _winCountUp.onUpdate([this] { showWin(); });
}

void HUDHolder::resetWinAmount() {
    _winCountUp.kill();
    _winAmount = 0;
    showWin();
}

void HUDHolder::showWin() {
    if (_art) _art->winAmountBox.setText(formatAmount(_winAmount, WHOLE_TOTAL));
}

void HUDHolder::showFreeSpinTitle(unsigned count) {
    if (_art) _art->freeSpinCount.setText(std::to_string(count));
    setFreeSpinTitleShown(true);
}

void HUDHolder::setFreeSpinTitleShown(bool shown) {
    if (!_art) return;
    _art->freeSpinTitle.visible = shown;
    _art->destinationTitle.visible = !shown;
    _art->starsPlaque.visible = !shown;
    if (_stars) _stars->visible = !shown;
}

void HUDHolder::setStarsAwarded(unsigned count) {
    // Kept even without art, for arrangeAssets() to use.
    _starsLit = count;
    lightStars();
}

void HUDHolder::lightStars() {
    if (_stars) _stars->enableStarsUpTo(_starsLit);
}

// With one star lit, two quick awards go like this: the first raises the count to 2 and plays star
// 2. The second raises it to 3, lights star 2 outright because its animation is still playing, and
// plays star 3.
void HUDHolder::awardStar() {
    ++_starsLit;
    if (!_stars) return;
    // One spin can bring several stars, and this award would cut the last one off before it has lit its star.
    if (_stars->playing()) _stars->enableStar(_starsLit - 1);
    _stars->playStarAnim(_starsLit);
}

// Plays the animation of the last star with the prize as its text, and leaves the count of lit
// stars alone.
void HUDHolder::awardStarPrize(double prize) {
    if (!_stars) return;
    _stars->setStarPrize(formatNumber(prize));
    _stars->playStarAnim(StarWinDisplay::STAR_COUNT);
}

} // namespace vevizir::slot
