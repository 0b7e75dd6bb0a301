/*
 * Lays the souvenir cards of all destinations out in one long strip and slides the whole strip to
 * bring a page into view. setInventory builds a page per destination in the order of their
 * indexes, and slideTo finds the page again from the index alone. The two agree only while the
 * indexes run from 1 without gaps.
 */
#include "game/shop/collections/InventoryListDisplay.h"

#include "engine/display/DisplayEvents.h"
#include "engine/tween/Tween.h"
#include "game/event/Events.h"
#include "game/model/destination/DestinationVO.h"
#include "game/model/text/TextModel.h"
#include "game/model/util/FindRecord.h"
#include "game/model/util/SortVector.h"

namespace vevizir::shop {
namespace {

// A card of 145 x 178 and its gaps.
constexpr double CELL_WIDTH = 165;
constexpr double CELL_HEIGHT = 201;
constexpr int COLUMNS = 4;
constexpr int ROWS = 2;
constexpr double PAGE_WIDTH = 645;
constexpr Millis SLIDE_TIME = 1s;

} // namespace

void InventoryListDisplay::setInventory(const ItemList& inventory, const DestinationList& destinations) {
    removeAllChildren();
    // The vector shares ownership of the cards, so without this updatePurchasedItem would still
    // find the old ones.
    _widgets.clear();

    double pageLeft = 0;
    for (const auto& destination : SortVector::Sort(destinations, &DestinationVO::index, SortVector::NUMERIC)) {
        // A destination without souvenirs still takes up a page, which keeps the later pages in
        // step with their indexes.
        buildPage(inventory, *destination, pageLeft);
        pageLeft += PAGE_WIDTH;
    }
}

void InventoryListDisplay::buildPage(const ItemList& inventory, const DestinationVO& destination, double pageLeft) {
    int cell = 0;
    for (const auto& souvenir : inventory) {
        if (!souvenir->belongsToDestination(destination.id)) continue;

        const auto widget = add<CollectionItemWidget>(souvenir->id);
        // A locked card gets no listeners on its button and so cannot raise a purchase.
        if (destination.status == DestinationStatus::ENABLE) offer(*widget, souvenir);
        else widget->showLocked(TextModel::GiftItemLevelNeededToUnlock(destination.requiredLevel));

        // Cells fill row by row: cell 5 is column 1, row 1, at pageLeft + 165 and 201.
        const int column = cell % COLUMNS;
        const int row = cell / COLUMNS % ROWS;
        widget->moveTo(pageLeft + CELL_WIDTH * column, CELL_HEIGHT * row);
        _widgets.push_back(widget);
        ++cell;
    }
}

void InventoryListDisplay::offer(CollectionItemWidget& widget, const std::shared_ptr<ItemVO>& souvenir) {
    widget.showSouvenir(*souvenir);
    if (souvenir->owned) widget.showOwned();

    listen(widget.buyButton, PointerEvent::OVER, [this] { raise(SoundEvent::BUTTON_OVER); });
    // The listener holds the record itself, so the request carries the souvenir as it is at the
    // time of the click.
    listen(widget.buyButton, PointerEvent::CLICK, [this, souvenir] {
        raise(SoundEvent::BUTTON_CLICKED);
        raise(purchaseRequest({souvenir}, TextModel::PurchasingCollectionItem));
    });
}

void InventoryListDisplay::slideTo(const DestinationVO& destination) {
    // Index 1 is page 0. Index 3 is page 2, so the strip slides to x = -1290.
    const double page = static_cast<double>(destination.index) - 1;
    tween(*this, SLIDE_TIME).x(-PAGE_WIDTH * page).ease(Ease::cubicInOut);
}

void InventoryListDisplay::updatePurchasedItem(int itemId) {
    // An id without a card is ignored.
    if (const auto widget = findRecord(_widgets, &CollectionItemWidget::itemId, itemId)) widget->showOwned();
}

} // namespace vevizir::shop
