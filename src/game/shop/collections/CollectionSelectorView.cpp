/*
 * Builds the grid of collection tiles and keeps its counts and scroll position. setDestinations
 * fills the grid through addTile and then counts, and updateCounts can run again whenever an owned
 * or completed flag has changed. Scrolling runs from the knob through SCROLLING to scrollTo, which
 * shifts the content clip. A tap on an unlocked tile leaves as COLLECTION_SELECTED.
 */
#include "game/shop/collections/CollectionSelectorView.h"

#include "engine/display/DisplayEvents.h"
#include "game/event/Events.h"
#include "game/model/destination/DestinationVO.h"
#include "game/model/shopping/ItemVO.h"
#include "game/model/util/FindRecord.h"

#include <algorithm>

namespace vevizir::shop {
namespace {

constexpr double KNOB_OVERRUN = 20;

// A tile of 136 x 164 and its gaps.
constexpr double CELL_WIDTH = 156;
constexpr double CELL_HEIGHT = 184;
constexpr std::size_t COLUMNS = 4;
constexpr double PAGE_TOP = 125;
constexpr double PAGE_HEIGHT = 433;

} // namespace

ScrollBar::ScrollBar() : ScrollBarBase("CollectionsScrollBar") {
    scrollBarBkgMc.handCursor = true;
    listen(scrollBarBkgMc, PointerEvent::CLICK, [this] { turnPage(); });
}

double ScrollBar::measureRange() const {
    return ScrollBarBase::measureRange() + KNOB_OVERRUN;
}

// The overrun is part of the range here, so a base range of 300 with 4 pages gives steps of (300 +
// 20) / 4 = 80. A tap above the knob steps up, any other down.
void ScrollBar::turnPage() {
    if (_pageCount == 0) return;
    const double step = measureRange() / _pageCount;
    moveKnobTo(scrollKnobMc.y + (pointer().y < scrollKnobMc.y ? -step : step));
}

CollectionSelectorView::CollectionSelectorView() : Clip("CollectionSelectorDisplay") {
    listen(scrollbarMc, ScrollBarEvent::SCROLLING, [this](const Event& e) { scrollTo(e[key::percentage]); });
}

void CollectionSelectorView::setDestinations(const DestinationList& destinations, const ItemList& inventory) {
    _inventory = inventory;
    _tiles.clear();
    // addTile places by the size of _tiles, so the vector has to be emptied together with the
    // clip.
    contentHolderMc.removeAllChildren();
    scrollbarMc.resetScrollBar();
    // Resetting the bar reports nothing, so the content has to be moved back here.
    scrollTo(0);

    for (const auto& destination : destinations) {
        if (destination->status != DestinationStatus::COMING_SOON) addTile(*destination);
    }
    updateCounts();
}

void CollectionSelectorView::addTile(const DestinationVO& destination) {
    const auto tile = contentHolderMc.add<CollectionWidget>(destination.id, destination.collectionArtLocation);
    if (destination.collectionCompleted) tile->complete();
    if (destination.status == DestinationStatus::LOCKED) {
        tile->lock();
    } else {
        // The id is copied, since the destination is only borrowed for this call.
        listen(*tile, PointerEvent::CLICK,
               [this, id = destination.id] { raise(ShoppingEvent::COLLECTION_SELECTED, {key::destinationId = id}); });
    }

    // The size before the push is the new tile's index: index 5 gives column 1, row 1, at x 156, y
    // 184.
    const std::size_t column = _tiles.size() % COLUMNS;
    const std::size_t row = _tiles.size() / COLUMNS;
    tile->moveTo(CELL_WIDTH * static_cast<double>(column), CELL_HEIGHT * static_cast<double>(row));
    _tiles.push_back(tile);
}

// Counts afresh from the records on each call; a collection without souvenirs reads 0/0.
void CollectionSelectorView::updateCounts() {
    for (const auto& tile : _tiles) {
        int souvenirs = 0;
        int owned = 0;
        for (const auto& item : _inventory) {
            if (!item->belongsToDestination(tile->destinationId)) continue;
            ++souvenirs;
            if (item->owned) ++owned;
        }
        tile->setCount(fmt::format("{}/{}", owned, souvenirs));
    }
    const auto completed = std::ranges::count_if(_tiles, &CollectionWidget::isCompleted);
    collectionsCountTxt.setText(fmt::format("{}/{}", completed, _tiles.size()));
}

// Leaves the header as it is, so updateCounts has to follow. An id without a tile is ignored.
void CollectionSelectorView::updateCollectionCompleted(int destinationId) {
    if (const auto tile = findRecord(_tiles, &CollectionWidget::destinationId, destinationId)) tile->complete();
}

void CollectionSelectorView::scrollTo(double percentage) {
    // At 0 the content's top sits at 125; at 100 its bottom meets the page's, 125 + 433 = 558.
    // Content 900 high at 50 percent gives 125 - 50 * 467 / 100 = -108.5.
    contentHolderMc.y = PAGE_TOP - percentage * (contentHolderMc.height() - PAGE_HEIGHT) / 100;
}

} // namespace vevizir::shop
