/*
 * Lays the catalogue out as a grid inside a masked window and scrolls it by moving the tile holder
 * under the mask. setInventory() clears the old tiles, offset and scroll bar, then adds a tile for
 * each badge that has both a name and requirements, and a bar when the catalogue is long. The bar
 * reports a percentage, which scrollTo() turns into the holder's y.
 */
#include "game/lobby/badge/BadgesDisplay.h"

#include "game/event/ClientEvent.h"
#include "game/event/FeatureEvents.h"
#include "game/kit/ScrollBar.h"
#include "game/lobby/badge/BadgeWidget.h"

namespace vevizir::lobby {
namespace {

constexpr Rect WINDOW{0, 40, 675, 343};
constexpr double CELL_WIDTH = 135;
constexpr double CELL_HEIGHT = 133;
constexpr double ROW_GAP = 20;
constexpr int COLUMNS = 5;
constexpr std::size_t MOST_BADGES_WITHOUT_SCROLLING = 10;

constexpr Point SCROLL_BAR{WINDOW.width + 10, WINDOW.y + 5};
constexpr double SCROLL_BAR_SHORTENING = 38;
constexpr double SCROLL_OVERRUN = 30; // the gap above the first row, and a margin below the last

} // namespace

BadgesDisplay::BadgesDisplay() {
    _window->mask = WINDOW;
    _tileHolder->name = "tileHolder";
}

void BadgesDisplay::setInventory(const BadgeList& catalogue, const OwnedBadgeList& owned, std::string_view countsText) {
    _tileHolder->removeAllChildren();
    _tileHolder->y = WINDOW.y;
    if (_scrollBar) std::exchange(_scrollBar, nullptr)->removeFromParent();

    for (const auto& badge : catalogue) {
        if (!badge->name.empty() && !badge->requirements.empty()) addTile(*badge, owned);
    }
    if (catalogue.size() > MOST_BADGES_WITHOUT_SCROLLING) addScrollBar();
    _infoTop->field("infoTxt").setText(countsText);
}

void BadgesDisplay::addTile(const BadgeVO& badge, const OwnedBadgeList& owned) {
    // The number of tiles already placed is the index of the next cell, so skipped badges leave no
    // holes; it must be read before add() raises it. With 7 placed, the next goes to column 2, row
    // 1, at x 270 and y 173.
    const int column = static_cast<int>(_tileHolder->numChildren()) % COLUMNS;
    const int row = static_cast<int>(_tileHolder->numChildren()) / COLUMNS;
    const auto tile = _tileHolder->add<BadgeWidget>();
    tile->moveTo(CELL_WIDTH * column, (CELL_HEIGHT + ROW_GAP) * row + ROW_GAP);
    tile->itemId = badge.id;
    tile->setLabel(badge.name);
    tile->setDescription(badge.requirements);
    tile->setEnable(true);

    bool isOwned = false;
    // Runs to the end, since several records can match one badge and a new one among them must
    // still show the overlay.
    for (const auto& record : owned) {
        if (!record->matches(badge)) continue;
        isOwned = true;
        if (record->isNew()) tile->showNewOverlay();
    }
    tile->loadArt(isOwned ? badge.artLocationOn : badge.artLocationOff);
    raise(ClientEvent::MARK_BADGES_AS_VIEWED);
}

void BadgesDisplay::addScrollBar() {
    _scrollBar = std::make_shared<SmallScrollBar>();
    _scrollBar->moveTo(SCROLL_BAR.x, SCROLL_BAR.y);
    _scrollBar->setHeight(_scrollBar->height() - SCROLL_BAR_SHORTENING);
    listen(*_scrollBar, ScrollBarEvent::SCROLLING, [this](const Event& event) { scrollTo(event[key::percentage]); });
    addChild(_scrollBar);
}

void BadgesDisplay::scrollTo(double percentage) {
    // A holder 613 high gives a range of 300, so 50 percent puts it at y -110. The floor of 0
    // keeps a short grid from moving down.
    const double range = std::max(_tileHolder->height() - WINDOW.height + SCROLL_OVERRUN, 0.0);
    _tileHolder->y = WINDOW.y - percentage * range / 100;
}

} // namespace vevizir::lobby
