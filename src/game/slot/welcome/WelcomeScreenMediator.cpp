#include "game/slot/welcome/WelcomeScreenMediator.h"

#include "game/event/Events.h"

namespace vevizir::slot {
namespace {

constexpr Millis WELCOME_SOUND_DELAY = 2s;
constexpr Millis SALE_DELAY = 1.7s;

} // namespace

void WelcomeScreenMediator::onRegister() {
    contextBus.on(SlotEvent::ASSETS_LOADED, [this](const Event& e) {
        if (slot->firstTime) welcome(*e[key::domain]);
        else offerSaleLater();
    });

    relayForTheVisit();
}

// The visit owns these, so that the welcome screen is heard only while the visit goes on: its count-up and its start of
// play do not follow the error pop-up of a later step of the load that failed.
void WelcomeScreenMediator::relayForTheVisit() {
    SlotModel& visit = *slot;
    visit.listen(*view, ClientEvent::USER_TOKENS_AMOUNT_INCREASED, [&visit, user = user.shared()](const Event& e) {
        visit.moduleBus.send(e.with({key::tokensAmount = user->tokens}));
    });
    visit.listen(*view, SlotEvent::START_PLAYING, [&visit, user = user.shared()](const Event& e) {
        if (user->firstTimer && visit.firstTime && visit.isFirstDestination()) {
            visit.moduleBus.send(ClientEvent::SHOW_SPIN_TUTORIAL);
        }
        visit.moduleBus.send(e);
    });
    visit.moduleBus.dispatcher().receiveFrom(*view, visit,
                                             {SoundEvent::BUTTON_CLICKED, SoundEvent::DAILY_BONUS,
                                              ClientEvent::SHOW_COLLECTIONS_POPUP, ClientEvent::CLIENT_TRACK_EVENT});
}

void WelcomeScreenMediator::welcome(const ClassDomain& domain) {
    view->instantiateWelcomeScreen(slot->bonusTokens, slot->bonusCoins, domain);
    moduleBus.send(ShoppingEvent::DISABLE_SHOPPING_ITEMS, {key::unselectAll = false, key::hide = true});

    // The profile bar must learn of the tokens also when the player leaves before they are counted.
    constexpr int BEFORE_TEARDOWN = 10;
    moduleBus.on(
        SlotEvent::CLOSE_SLOT, [this] { view->announceTokens(); }, BEFORE_TEARDOWN);

    // The visit owns this wait: an early tap ends this mediator, but not the fanfare.
    SlotModel& visit = *slot;
    visit.after(WELCOME_SOUND_DELAY, [&visit] { visit.moduleBus.send(SoundEvent::SLOT_PLAY_WELCOME); });
}

// The visit owns this wait, so that the sale comes only while the visit goes on: not once the player has left, nor
// after a later step of the load has failed.
void WelcomeScreenMediator::offerSaleLater() {
    SlotModel& visit = *slot;
    visit.after(SALE_DELAY, [&visit, user = user.shared()] {
        if (user->destinationCurrencySale) {
            visit.moduleBus.send(ClientEvent::SHOW_CURRENCY_SALE_POPUP, {key::isLevelUpSale = false});
        }
    });
}

} // namespace vevizir::slot
