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
// each restart from adding it again. Once it is consumed the store knows nothing of it any more, so only a receipt that
// is on the disk is consumed here. The store hands any other over again at its next start, unless the game server has
// credited it by then.
void keepEveryReceipt(IStore& store) {
    store.listen(store, StoreEvent::PURCHASE_SUCCEEDED, Handler::keyed(&store, [&store](const Event& notice) {
                     if (KeptReceipts::keep(purchaseOf(notice))) store.consume(purchaseOf(notice).productId);
                 }));
}

} // namespace

void StoreFront::start(const std::string& billingKey) {
    const auto store = Device::current().store;
    if (!store || !store->isSupported()) return;

    keepEveryReceipt(*store); // first, so that the receipt is on the disk before the purchase is announced
    listen(*store, StoreEvent::PURCHASE_SUCCEEDED, [this](const Event& notice) { onPurchase(purchaseOf(notice)); });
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

// A purchase whose receipt is not on the disk is no success yet: it is safe only once the server has credited it, and
// when that fails too the error pop-up says so.
void StoreFront::onPurchase(const Purchase& purchase) {
    if (KeptReceipts::isKept(purchase.orderId)) return announcePurchase(purchase);
    receipts->postUnconsumed(purchase);
    announceFailure();
}

void StoreFront::announcePurchase(const Purchase& purchase) const {
    moduleBus.send(ClientEvent::COIN_PACKAGE_PURCHASED,
                   {key::currencyPackageId = currencyPackageIdOf(purchase),
                    key::orderData = std::make_shared<Purchase>(purchase), key::orderId = purchase.orderId});
}

void StoreFront::announceFailure() const {
    moduleBus.send(SocialEvent::SOCIAL_WINDOW_CLOSED_BY_USER);
}

} // namespace vevizir::inline service
