/*
 * Builds a ranking as rows inside a masked page. Each call of setLeaderboard clears the old rows,
 * sorts the players by index, adds a row for each one that can be shown and finally decides on the
 * scroll bar. Scrolling moves the holder of the rows while the mask stays put. Every row is kept
 * together with its player, so that a gift can be recorded in both.
 */
#include "game/social/leaderboard/VerticalPlayerListDisplay.h"

#include "engine/tween/Tween.h"
#include "engine/ui/NumberFormat.h"
#include "game/event/Events.h"
#include "game/model/util/SortVector.h"
#include "game/model/util/TextFormatter.h"
#include "game/social/ProfilePicture.h"
#include "game/social/leaderboard/PlayerWidget.h"
#include "game/social/strip/PlayerTile.h"

namespace vevizir::social {

namespace {

// The pitch is 55 + 3 = 58, so six rows take 6 * 58 - 3 = 345 of the page's 380, while seven would
// need 403.
constexpr double ROW_PITCH = VerticalPlayerListDisplay::ROW_HEIGHT + VerticalPlayerListDisplay::ROW_GAP;
constexpr Point SCROLL_BAR_OFFSET{15, 3}; // from the page's top right corner
constexpr double SCROLL_BAR_SHORTENING = 10;
constexpr double DETAILS_GAP = 10;

} // namespace

VerticalPlayerListDisplay::VerticalPlayerListDisplay() {
    const auto page = add<Sprite>();
    page->mask = PAGE;
    _holder = page->add<Sprite>();
    _holder->moveTo(PAGE.x, PAGE.y);
}

void VerticalPlayerListDisplay::setLeaderboard(const PlayerList& players, int playerId, bool forceScrollBar) {
    reset();
    for (const auto& player : SortVector::Sort(players, &PlayerVO::index, SortVector::NUMERIC)) {
        // Someone left out still uses up a rank, which comes from the index, but leaves no gap
        // between the rows: indexes 0 and 2 show as ranks 1 and 3, one below the other.
        if (canBeShown(*player)) addRow(player, player->id == playerId, players.size() == 1);
    }

    const bool scrolls = players.size() > ROWS_PER_PAGE;
    if (scrolls || forceScrollBar) addScrollBar(scrolls);
}

void VerticalPlayerListDisplay::reset() {
    if (_scrollBar) std::exchange(_scrollBar, nullptr)->removeFromParent();
    _rows.clear();
    _holder->removeAllChildren();
    _holder->y = PAGE.y;
}

void VerticalPlayerListDisplay::updateGiftedFriends() {
    for (const auto& [player, widget] : _rows) {
        if (std::ranges::count(giftedFriends, widget->friendFbId()) == 0) continue;
        // The player object is shared with the list that was passed in, so a rebuild from the same
        // objects finds the mark again in addRow.
        player->giftedToday = true;
        widget->setAlreadyGifted(true);
        // The widget has just dropped its own hover listeners; this drops the sound and tap
        // listeners from addRow.
        unlisten(*widget);
    }
}

void VerticalPlayerListDisplay::showPlayerDetails(std::string_view label) {
    if (_details) {
        // A fade-out may still be running, and its completion removes whatever _details then
        // holds, which would be the new box.
        killTweensOf(*_details);
        _details->removeFromParent();
    }
    _details = add<PlayerDetails>();
    _details->labelTxt.setText(label);
    _details->moveTo(pointer().x + DETAILS_GAP, pointer().y);
    tween(*this, *_details, 0.5s).alpha(0).reversed();
}

void VerticalPlayerListDisplay::hidePlayerDetails() {
    if (!_details) return;
    // Stops an unfinished fade-in from working against the fade-out, and an earlier fade-out from
    // completing as well and finding _details already null.
    killTweensOf(*_details);
    tween(*this, *_details, 0.2s).alpha(0).onComplete([this] { std::exchange(_details, nullptr)->removeFromParent(); });
}

void VerticalPlayerListDisplay::addRow(const std::shared_ptr<PlayerVO>& player, bool isYou, bool alone) {
    const auto widget = std::make_shared<PlayerWidget>(RowContent{
        .itemId = player->id,
        .rank = numberToText(player->index + 1),
        .fbId = player->fbId,
        .name = TextFormatter::FormatName(player->name),
        .level = std::to_string(player->level),
        .xp = formatNumber(player->xp),
        .coins = formatCurrency(player->coins),
        .status = player->frequentFlyerStatus,
        .isYou = isYou,
        .isYouAlone = alone,
        .isFriendRow = isFriendsLeaderboard,
    });
    // Has to precede the awaitsGift test, or a player gifted earlier today would get a tap
    // listener.
    widget->setAlreadyGifted(player->giftedToday);
    if (widget->awaitsGift()) {
        listen(*widget, PointerEvent::OVER, [this] { raise(SoundEvent::BUTTON_OVER); });
        listen(*widget, PointerEvent::CLICK, [this, fbId = player->fbId] {
            raise(SoundEvent::BUTTON_CLICKED);
            raise(ClientEvent::SHOW_SEND_FREE_GIFTS_POPUP,
                  {key::selectedUserFbId = fbId, key::shoppingType = ShoppingType::COLLECTION});
        });
    }
    loadProfilePicture(widget->picHolderMc, player->fbId);

    // The row is not yet in _rows, so the count is its position: the third row lies at 2 * 58 =
    // 116.
    widget->y = static_cast<double>(_rows.size()) * ROW_PITCH;
    _holder->addChild(widget);
    _rows.push_back({player, widget});
}

void VerticalPlayerListDisplay::addScrollBar(bool scrolls) {
    _scrollBar = add<leaderboard::ScrollBar>();
    _scrollBar->moveTo(PAGE.right() + SCROLL_BAR_OFFSET.x, PAGE.y + SCROLL_BAR_OFFSET.y);
    _scrollBar->setHeight(_scrollBar->height() - SCROLL_BAR_SHORTENING);
    _scrollBar->scrollKnobMc.visible = scrolls;
    if (!scrolls) return;

    // With players left out, even a long list may fit the page.
    const double overflow = std::max(0.0, _holder->height() - PAGE.height);
    // Ten rows of 55 reach down to 9 * 58 + 55 = 577 and overflow by 197, so at 50 percent the
    // holder's y is 5 - 98.5 = -93.5. The overflow is measured once, after the rows are in.
    listen(*_scrollBar, ScrollBarEvent::SCROLLING,
           [this, overflow](const Event& e) { _holder->y = PAGE.y - overflow * e[key::percentage] / 100; });
}

} // namespace vevizir::social
