#pragma once

#include "game/event/PayloadTypes.h"
#include "game/kit/ScrollBar.h"
#include "game/shop/collections/CollectionWidget.h"

namespace vevizir::shop {

// The selector's scroll bar, whose knob travels a little past the end of its track.
class ScrollBar final : public ScrollBarBase {
public:
    ScrollBar();

    // Once there is a page count, a tap on the track turns a page.
    void setPageCount(unsigned pageCount) { _pageCount = pageCount; }
    // Puts the knob at the top, without a report.
    void resetScrollBar() { scrollKnobMc.y = scrollBarBkgMc.y; }

private:
    double measureRange() const override;
    void turnPage();

    unsigned _pageCount = 0;
};

// A scrolled grid with a tile for every destination that has opened. Raises COLLECTION_SELECTED.
class CollectionSelectorView final : public Clip {
public:
    CollectionSelectorView();

    // Builds the grid anew, scrolled to the top.
    void setDestinations(const DestinationList& destinations, const ItemList& inventory);
    // Brings the tiles' counts and the header in line with the records.
    void updateCounts();
    void updateCollectionCompleted(int destinationId);

    ScrollBar& scrollbarMc = bind<ScrollBar>("scrollbarMc");
    TextField& collectionsCountTxt = field("collectionsCountTxt");
    Clip& contentHolderMc = part("contentHolderMc");

private:
    void addTile(const DestinationVO& destination);
    void scrollTo(double percentage);

    ItemList _inventory;
    std::vector<std::shared_ptr<CollectionWidget>> _tiles;
};

} // namespace vevizir::shop
