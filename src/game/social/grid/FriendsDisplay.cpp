/*
 * Turns a list of friends into a two-column grid of tiles that can be searched, scrolled and
 * selected. The list and the stage may come in either order: `showFriends` keeps the list, and the
 * tiles are built once both are there. Building and filtering both lay out the visible tiles from
 * the top and then add a scroll bar if needed. The selection is not stored but read from the state
 * of the tiles.
 */
#include "game/social/grid/FriendsDisplay.h"

#include "engine/display/DisplayEvents.h"
#include "engine/display/TextField.h"
#include "game/event/Events.h"
#include "game/model/friend/FriendModel.h"
#include "game/model/util/SortVector.h"
#include "game/model/util/TextFormatter.h"
#include "game/social/ProfilePicture.h"
#include "game/social/grid/ScrollBar.h"

namespace vevizir::social {

namespace {

constexpr double COLUMN_PITCH = FriendsDisplay::PLAYER_ITEM_WIDTH + FriendsDisplay::PLAYER_X_ITEM_GAP;
constexpr double ROW_PITCH = FriendsDisplay::PLAYER_ITEM_HEIGHT + FriendsDisplay::PLAYER_Y_ITEM_GAP;
constexpr double MASK_HEIGHT = FriendsDisplay::PAGE_HEIGHT - 2;
constexpr double SCROLL_BAR_GAP = 17;
constexpr unsigned MAX_NAME_LENGTH = 20;

} // namespace

FriendItem::FriendItem(std::shared_ptr<FriendVO> record) : HoverButton("FriendItem"), person(std::move(record)) {
    playerNameTxt.setText(person->fbId.empty() ? "" : person->name);
    setEnable(true);
    loadProfilePicture(part("picHolderMc/picHolderMc"), person->fbId);
}

// Draws only the tiles on the page, so that a long list costs no more to scroll than a short one.
class FriendsDisplay::TileHolder final : public Sprite {
    void drawContent(const Canvas& canvas) const override {
        for (const auto& tile : children()) {
            // The holder's y is zero or negative while scrolling. With a pitch of 38, a tile whose
            // top is at -37 is still drawn and one at -38 is not.
            const double top = y + tile->y;
            if (top > -ROW_PITCH && top < PAGE_HEIGHT) tile->draw(canvas);
        }
    }
};

FriendsDisplay::FriendsDisplay() {
    const auto page = add<Sprite>();
    page->mask = Rect{0, 0, PAGE_WIDTH, MASK_HEIGHT};
    _holder = page->add<TileHolder>();
}

int FriendsDisplay::showFriends(const FriendList& list, bool playingGame, bool force) {
    if (!_friends || force) {
        _friends = SortVector::Sort(list, &FriendVO::name, SortVector::CASE_INSENSITIVE);
        // Shortened after the sort, so the order comes from the names as they were passed in. The
        // search later sees only the shortened ones.
        for (const auto& person : *_friends) person->name = TextFormatter::ShortFullName(person->name, MAX_NAME_LENGTH);
        _playingGame = playingGame;
        if (_initialized) buildTiles();
    }
    return _initialized ? numFriendsDisplayed() : NOT_BUILT_YET;
}

void FriendsDisplay::filterFriendsByName(std::string_view text) {
    const std::string wanted = toLower(text);
    // An empty text is found in every name and so brings all tiles back.
    for (const auto& tile : _tiles) tile->visible = toLower(tile->person->name).find(wanted) != std::string::npos;

    const int visibleTiles = layOutTiles();
    if (visibleTiles > MAX_ITEMS_PER_PAGE) setUpScrollBar(visibleTiles);
}

void FriendsDisplay::onAddedToStage() {
    // The first arrival sets the flag and goes on; later ones return here, so the tiles are not
    // built again.
    if (std::exchange(_initialized, true)) return;
    if (_friends) buildTiles();
    if (_tiles.empty()) raise(ClientEvent::ALL_FRIENDS_INVITED);
}

void FriendsDisplay::buildTiles() {
    // New tiles start unselected, and no event says so. A view has to clear its own copy of the
    // selection, as `FriendPickerView::withdraw` does.
    _holder->removeAllChildren();
    _tiles.clear();

    for (const auto& person : *_friends) {
        if (person->playingGame != _playingGame) continue;
        FriendItem& tile = *_tiles.emplace_back(_holder->add<FriendItem>(person));
        listen(tile, PointerEvent::CLICK, [this, &tile] { toggle(tile); });
        listen(tile, PointerEvent::OVER, [this] { raise(SoundEvent::BUTTON_OVER); });
    }

    const int visibleTiles = layOutTiles();
    if (visibleTiles >= MAX_ITEMS_PER_PAGE) setUpScrollBar(visibleTiles);
}

// Goes back to the top, without a scroll bar, and returns the number of visible tiles.
int FriendsDisplay::layOutTiles() {
    if (_scrollBar) std::exchange(_scrollBar, nullptr)->removeFromParent();
    _holder->y = 0;

    int placed = 0;
    for (const auto& tile : _tiles) {
        if (!tile->visible) continue;
        // Counts visible tiles only, so hidden ones leave no gaps. The fourth visible tile has
        // index 3, which gives row 1 and column 1, at x 225 and y 38.
        const auto [row, column] = std::div(placed++, MAX_ITEMS_PER_COLUMN);
        tile->moveTo(column * COLUMN_PITCH, row * ROW_PITCH);
    }
    return placed;
}

void FriendsDisplay::setUpScrollBar(int visibleTiles) {
    const int rows = (visibleTiles + MAX_ITEMS_PER_COLUMN - 1) / MAX_ITEMS_PER_COLUMN;
    // For 17 tiles there are 9 rows, and 9 * 38 - 4 - 266 leaves 72 to scroll. A single full page
    // of 7 rows would give -4, hence the lower bound of zero.
    const double overflow = std::max(0.0, rows * ROW_PITCH - PLAYER_Y_ITEM_GAP - PAGE_HEIGHT);

    _scrollBar = add<grid::ScrollBar>();
    _scrollBar->setPageData((visibleTiles + MAX_ITEMS_PER_PAGE - 1) / MAX_ITEMS_PER_PAGE);
    _scrollBar->x = MAX_ITEMS_PER_COLUMN * COLUMN_PITCH - PLAYER_X_ITEM_GAP + SCROLL_BAR_GAP;
    // The overflow is captured for this number of tiles, which is why `layOutTiles` discards the
    // old bar each time.
    listen(*_scrollBar, ScrollBarEvent::SCROLLING,
           [this, overflow](const Event& e) { _holder->y = -overflow * e[key::percentage] / 100; });
}

void FriendsDisplay::toggle(FriendItem& tile) {
    // The limit stops only further selections; a selected tile can still be released. Selected
    // tiles that the search hides count as well.
    if (!tile.selected() && selection().size() >= MAX_SELECTED) return;

    tile.setEnable(!tile.enable());
    raise(SoundEvent::BUTTON_CLICKED);
    raise(FriendListEvent::SELECTED_FRIENDS_UPDATED, {key::selectedFriends = selection()});
}

FriendList FriendsDisplay::selection() const {
    FriendList selected;
    // Goes through the hidden tiles too, and yields the friends in grid order, not in the order of
    // the taps.
    for (const auto& tile : _tiles) {
        if (tile->selected()) selected.push_back(tile->person);
    }
    return selected;
}

} // namespace vevizir::social
