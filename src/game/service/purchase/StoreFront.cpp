#include "game/service/purchase/StoreFront.h"

#include "device/Device.h"
#include "game/event/ClientEvent.h"
#include "game/event/SocialEvent.h"
#include "game/service/purchase/Receipts.h"

namespace vevizir::inline service {

namespace {

using device::Device;
using device::IStore;
using device::Purchase;
using device::StoreEvent;

const Purchase& purchaseOf(const Event& notice) {
    return notice[device::key::purchases].at(0);
}

// The store itself owns this listener, so a purchase that ends while the game is restarting is kept too; the key keeps
// each restart from adding it again. Once it is consumed the store knows nothing of it any more, hence the order.
void keepEveryReceipt(IStore& store) {
    store.listen(store, StoreEvent::PURCHASE_SUCCEEDED, Handler::keyed(&store, [&store](const Event& notice) {
                     KeptReceipts::keep(purchaseOf(notice));
                     store.consume(purchaseOf(notice).productId);
                 }));
}

} // namespace

void StoreFront::start(const std::string& billingKey) {
    const auto store = Device::current().store;
    if (!store || !store->isSupported()) return;

    keepEveryReceipt(*store);
    listen(*store, StoreEvent::PURCHASE_SUCCEEDED, [this](const Event& notice) { announcePurchase(notice); });
    listen(*store, StoreEvent::PURCHASE_FAILED, [this] { announceFailure(); });
    if (!store->isRunning()) store->start(billingKey);
}

void StoreFront::buy(int currencyPackageId) {
    const auto store = Device::current().store;
    const bool open = store && store->isRunning();
    // No money is taken for a receipt that could not be kept.
    if (open && KeptReceipts::canKeep()) return store->purchase(productIdOf(currencyPackageId));
    // Later, like the store's own answer: the caller may be about to put up its waiting notice.
    after(0ms, [this, open] {
        announceFailure();
        if (open) moduleBus.send(ClientEvent::HTTP_REQUEST_ERROR, {key::error = "a receipt could not be kept"});
    });
}

void StoreFront::announcePurchase(const Event& notice) const {
    const Purchase& purchase = purchaseOf(notice);
    moduleBus.send(ClientEvent::COIN_PACKAGE_PURCHASED,
                   {key::currencyPackageId = currencyPackageIdOf(purchase),
                    key::orderData = std::make_shared<Purchase>(purchase), key::orderId = purchase.orderId});
}

void StoreFront::announceFailure() const {
    moduleBus.send(SocialEvent::SOCIAL_WINDOW_CLOSED_BY_USER);
}

} // namespace vevizir::inline service
