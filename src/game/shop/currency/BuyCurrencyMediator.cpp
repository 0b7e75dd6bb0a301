/*
 * Keeps a buy view filled with the model's packages and puts its waiting notice up and down as a
 * purchase proceeds. Registration subscribes first, then either shows the packages already held or
 * asks for them. The answer comes back as an event on the context bus, and its handler rereads the
 * model's list instead of the event's payload.
 */
#include "game/shop/currency/BuyCurrencyMediator.h"

#include "game/event/Events.h"
#include "game/model/text/TextModel.h"

namespace vevizir::shop {

void BuyCurrencyMediator::onRegister() {
    relay(view, moduleBus,
          {SoundEvent::BUTTON_OVER, SoundEvent::BUTTON_CLICKED, ClientEvent::HIDE_BUY_COINS_POPUP,
           ClientEvent::HIDE_BUY_TOKENS_POPUP});
    followPurchase();

    contextBus.on(BuyCurrencyEvent::CURRENCY_PACKAGES_DATA_RECEIVED, [this] { showPackages(); });
    moduleBus.on(ClientEvent::HTTP_REQUEST_ERROR, [this] { view->hideProcessNotifier(); });
    // What a package holds depends on both.
    moduleBus.on(ClientEvent::USER_LEVEL_UPDATED, [this] { requestPackages(); });
    moduleBus.on(ClientEvent::USER_FREQUENT_FLYER_STATUS_UPDATED, [this] { requestPackages(); });

    if (packages().empty()) {
        view->showProcessNotifier(TextModel::ShoppingInventoryLoading);
        // At a run's first opening no command hears this yet; the configuration that follows asks instead.
        requestPackages();
    } else {
        showPackages();
    }
    view->setFFPCard(Membership(*user, *game));
}

void BuyCurrencyMediator::followPurchase() {
    onView(BuyCurrencyEvent::BUY_CURRENCY, [this](const Event& e) {
        // Stays up until one of the two events below, a failed request or a newly received package
        // list replaces or hides it.
        view->showProcessNotifier(TextModel::BuyCurrencyProcessingTransaction);
        contextBus.send(e);
    });
    moduleBus.on(SocialEvent::SOCIAL_WINDOW_CLOSED_BY_USER, [this] { view->hideProcessNotifier(); });
    moduleBus.on(ClientEvent::COIN_PACKAGE_PURCHASED,
                 [this] { view->closeWithNotice(TextModel::BuyCurrencyTransactionSuccessfull); });
}

// A list with no package of this currency also ends here: the rows are cleared and the waiting
// notice still goes.
void BuyCurrencyMediator::showPackages() {
    view->setCurrencyPackages(packages());
    view->hideProcessNotifier();
}

void BuyCurrencyMediator::requestPackages() {
    contextBus.send(BuyCurrencyEvent::REQUEST_COIN_PACKAGES_DATA);
}

} // namespace vevizir::shop
