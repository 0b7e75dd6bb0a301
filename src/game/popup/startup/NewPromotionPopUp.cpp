/*
 * Counts up a promotion's bonus in a pop-up while the command announces the matching change of
 * balance. The command copies the promotion from the user model, gives it to the view, shows the
 * view and then sends the balances on the module bus. The view keeps the promotion until its
 * entrance is over and only then starts counting. View and command each pick the bonus in the same
 * order, coins before tokens, so a change to one needs the same change in the other.
 */
#include "game/popup/startup/NewPromotionPopUp.h"

#include "engine/display/TextField.h"
#include "engine/tween/Tween.h"
#include "engine/ui/NumberFormat.h"
#include "game/event/Events.h"
#include "game/model/user/UserModel.h"

namespace vevizir::popup {

namespace {

constexpr Millis ENTRANCE_TIME = 0.5s;
constexpr Point RESTING_OFFSET{30, -150};
constexpr Millis COUNT_TIME = 2s;
constexpr double TOKEN_AMOUNT_SHIFT = -10;

} // namespace

void NewPromotionPopUpView::setData(const PromotionVO& promotion) {
    _promotion = promotion;
    // Before creation the promotion is only stored, and the delayed step in `onCreationComplete`
    // shows it.
    if (creationComplete()) showBonus(promotion);
}

void NewPromotionPopUpView::onCreationComplete() {
    dimStage();
    addChild(newPromotionPopUpDisplay);
    newPromotionPopUpDisplay->bonusAmountTxt.setText("0");
    closeOn(newPromotionPopUpDisplay->closeBtn, ClientEvent::HIDE_NEW_PROMOTION_POP_UP);
    closeOn(newPromotionPopUpDisplay->okBtn, ClientEvent::HIDE_NEW_PROMOTION_POP_UP);

    bounceIn(ENTRANCE_TIME, RESTING_OFFSET);
    // The delay equals the entrance time, so the count starts as the panel comes to rest.
    after(ENTRANCE_TIME, [this] {
        if (_promotion) showBonus(*_promotion);
        raise(SoundEvent::COINS_FALLING);
    });
}

void NewPromotionPopUpView::showBonus(const PromotionVO& promotion) {
    // Only the first bonus above zero is shown: 500 coins with 20 tokens counts to 500 coins and
    // leaves the tokens out. If none is above zero, the amount stays at the "0" set on creation.
    if (promotion.bonusCoins > 0) {
        countUp("Coins", promotion.bonusCoins);
    } else if (promotion.bonusTokens > 0) {
        newPromotionPopUpDisplay->playFrom("tokens");
        // The shift adds to the current position, so this branch should run once a view; a second
        // pass would leave the text 20 to the left instead of 10.
        newPromotionPopUpDisplay->bonusAmountTxt.x += TOKEN_AMOUNT_SHIFT;
        countUp("Tokens", promotion.bonusTokens);
    } else if (promotion.bonusMiles > 0) {
        countUp("Miles", promotion.bonusMiles);
    }
}

void NewPromotionPopUpView::countUp(std::string_view kind, int amount) {
    newPromotionPopUpDisplay->bonusTypeTxt.setText(kind);
    tween(*this, COUNT_TIME).value(_currentCoins, amount).ease(Ease::linear).onUpdate([this] {
        newPromotionPopUpDisplay->bonusAmountTxt.setText(formatNumber(_currentCoins));
    });
}

void NewPromotionPopUpMediator::onRegister() {
    relay(view, contextBus, {ClientEvent::HIDE_NEW_PROMOTION_POP_UP});
    relay(view, moduleBus, {SoundEvent::COINS_FALLING});
    relayButtonSounds();
}

void ShowNewPromotionPopUpCommand::execute(const Event&) {
    const PromotionVO promotion = require(user->promotion, "the promotion");
    const auto view = std::make_shared<NewPromotionPopUpView>();
    view->setData(promotion);
    show(view);

    if (promotion.bonusCoins > 0) {
        // If the player has 1500 coins and 500 of them are the bonus, the first event carries 1000
        // and the second 1500. A bonus of miles sends neither event.
        moduleBus.send(ClientEvent::USER_COINS_AMOUNT_UPDATED, {key::coinsAmount = user->coins - promotion.bonusCoins});
        moduleBus.send(ClientEvent::USER_COINS_AMOUNT_INCREASED, {key::coinsAmount = user->coins});
    } else if (promotion.bonusTokens > 0) {
        moduleBus.send(ClientEvent::USER_TOKENS_AMOUNT_UPDATED,
                       {key::tokensAmount = user->tokens - promotion.bonusTokens});
        moduleBus.send(ClientEvent::USER_TOKENS_AMOUNT_INCREASED, {key::tokensAmount = user->tokens});
    }
}

} // namespace vevizir::popup
