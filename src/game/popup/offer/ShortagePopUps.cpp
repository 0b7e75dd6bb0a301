#include "game/popup/offer/ShortagePopUps.h"

#include "game/kit/VTButton.h"
#include "game/model/destination/DestinationModel.h"
#include "game/model/user/UserModel.h"

namespace vevizir::popup {

namespace {

// Over the souvenirs of an open destination the pop-up sits this much lower.
constexpr double COLLECTIONS_SHIFT = 40;

// A balance that is merely too low brings the offer bar only to a seasoned player who is nearly out.
constexpr unsigned FIRST_OFFER_LEVEL = 4;
constexpr double LOW_COINS = 500;
constexpr double LOW_TOKENS = 10;

} // namespace

ShortagePopUpView::ShortagePopUpView(const Shortage& shortage)
    : shortage(shortage), display(std::make_shared<Clip>(shortage.display)) {}

void ShortagePopUpView::onCreationComplete() {
    if (isCollectionPurchase) display->stopAt("collections");
    dimStage();
    addChild(display);

    const bool coins = shortage.currency == Shortage::Currency::coins;
    onClosingTap(display->bind<HoverButton>(coins ? "buyCoinsButton" : "buyTokensButton"), [this, coins] {
        raise(coins ? ClientEvent::SHOW_BUY_COINS_POPUP : ClientEvent::SHOW_BUY_TOKENS_POPUP);
        close(false);
    });
    onClosingTap(display->bind<HoverButton>("noThanksButton"), [this] { close(true); });
}

void ShortagePopUpView::close(bool declined) {
    Event hide = hideEvent(shortage.hideType);
    if (declined || shortage.currency == Shortage::Currency::coins) hide = hide.with({key::isCloseOnly = declined});
    // The token check runs next, and one empty purse at a time is enough bad news.
    if (&shortage == &OUT_OF_COINS) hide = hide.with({key::showOutOfTokensPopUp = false});
    raise(hide);
}

void ShortagePopUpMediator::onRegister() {
    onView(view->shortage.hideType, [this](const Event& e) { onHide(e); });
    relay(view, moduleBus, {ClientEvent::SHOW_BUY_COINS_POPUP, ClientEvent::SHOW_BUY_TOKENS_POPUP});
    relayButtonSounds();

    if (view->isCollectionPurchase && destinations->selectedDestination) view->y += COLLECTIONS_SHIFT;
}

void ShortagePopUpMediator::onHide(const Event& hideEvent) {
    const Shortage& shortage = view->shortage;
    if (hideEvent.get(key::isCloseOnly) && isOfferDue()) {
        moduleBus.send(ClientEvent::SHOW_IN_APP_OFFER_POPUP,
                       {key::placementType = std::string(shortage.placementType)});
    }
    // An empty balance is a step of the start-up chain, which runs on the context bus.
    (shortage.balance == Shortage::Balance::empty ? contextBus : moduleBus).send(hideEvent);
}

bool ShortagePopUpMediator::isOfferDue() const {
    const Shortage& shortage = view->shortage;
    if (shortage.balance == Shortage::Balance::empty) return destinations->selectedDestination != nullptr;

    const bool isNearlyOut =
        shortage.currency == Shortage::Currency::coins ? user->coins < LOW_COINS : user->tokens < LOW_TOKENS;
    return isNearlyOut && user->currentLevel && user->currentLevel->levelIndex >= FIRST_OFFER_LEVEL;
}

} // namespace vevizir::popup
