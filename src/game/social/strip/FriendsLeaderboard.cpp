/*
 * Lays the friends out as a row of slots and slides it behind a window of seven places. Slots are
 * plain data for the whole row, while tiles are display objects built from them for the stretch in
 * view; _currentRightItemIndex fixes that stretch, and the row's position and both arrows are
 * worked out from it. The mediator has today's gifted ids fetched before it hands over the
 * friends, whose arrival rebuilds the row from its slots up.
 */
#include "game/social/strip/FriendsLeaderboard.h"

#include "engine/tween/Tween.h"
#include "engine/ui/NumberFormat.h"
#include "game/event/Events.h"
#include "game/model/friend/FriendModel.h"
#include "game/model/util/SortVector.h"
#include "game/model/util/TextFormatter.h"
#include "game/social/ProfilePicture.h"
#include "game/social/strip/FriendButton.h"

#include <unordered_set>

namespace vevizir::social {

namespace {

// 70 + 5 = 75, and seven of these make up the 525 of PAGE_WIDTH.
constexpr double SLOT_WIDTH = FriendsLeaderboard::FRIEND_BUTTON_WIDTH + FriendsLeaderboard::FRIEND_BUTTON_GAP;
constexpr int MIDDLE_SLOT = FriendsLeaderboard::MAX_ITEMS_PER_PAGE / 2;
constexpr Millis RELOAD_INTERVAL = 25min;
// 24 times 25 minutes: the reloads end after ten hours.
constexpr int RELOAD_COUNT = 24;

} // namespace

void FriendsLeaderboardModule::setFriends(const PlayerList& friends) {
    _friends = SortVector::Sort(friends, &PlayerVO::index, SortVector::NUMERIC);
    // Before creation the list is merely kept, and onCreationComplete shows it.
    if (_row) displayFriendButtons();
}

void FriendsLeaderboardModule::updateGiftedFriends() {
    const std::unordered_set<std::string> gifted(giftedFriends.begin(), giftedFriends.end());
    // The slots are marked as well as the tiles, so that a friend outside the window is deaf once
    // their tile is built.
    for (Slot& slot : _slots) {
        if (!slot.content.fbId.empty() && gifted.contains(slot.content.fbId)) slot.gifted = true;
    }
    for (const auto& [slot, tile] : _tiles) {
        if (!tile->filled() || !_slots[slot].gifted) continue;
        tile->setAlreadyGifted(true);
        unlisten(*tile);
    }
}

void FriendsLeaderboardModule::onCreationComplete() {
    const auto window = add<Sprite>();
    window->mask = Rect{PAGE_X_POS, PAGE_Y_POS, PAGE_WIDTH, PAGE_HEIGHT};
    _row = window->add<Sprite>();
    _row->moveTo(PAGE_X_POS, PAGE_Y_POS);
    airplane->stopAt("myChallenge");

    if (_friends) {
        displayFriendButtons();
    } else {
        setEmptyFriendSlots(0, MAX_ITEMS_PER_PAGE);
        buildTiles(hiddenAtLeft(), _currentRightItemIndex);
        updateArrows();
    }
    _reloadTimer.repeat(
        RELOAD_INTERVAL, [this] { raise(FriendsLeaderboardEvent::REQUEST_FRIENDS_LEADERBOARD_DATA); }, RELOAD_COUNT);
}

void FriendsLeaderboardModule::displayFriendButtons() {
    // A move still under way would go on shifting the new row, and its end would build tiles and
    // set the arrows.
    killTweensOf(*_row);
    _row->removeAllChildren();
    // The listeners of listenTo hold a bare reference to their tile, so they go before it does.
    for (const auto& [slot, tile] : _tiles) unlisten(*tile);
    _tiles.clear();
    _slots.clear();

    int youSlot = 0;
    for (const auto& player : *_friends) {
        if (!canBeShown(*player)) continue;
        // Counted among the players shown so far, not by place in _friends; it stays 0 when the
        // player is not in the list.
        if (player->isYou) youSlot = static_cast<int>(_slots.size());
        addFriendSlot(*player);
    }

    // Empty tiles bring the player to the middle, and there is always at least one behind the friends.
    const int inFront = std::max(0, MIDDLE_SLOT - youSlot);
    // With 10 friends, all shown, and the player at slot 1, inFront is 2 and (10 + 2) / 7 + 1
    // gives 2 pages: 14 places, of which 2 are empty in front and 2 behind.
    const int totalPages = (static_cast<int>(_friends->size()) + inFront) / MAX_ITEMS_PER_PAGE + 1;
    setEmptyFriendSlots(inFront, totalPages * MAX_ITEMS_PER_PAGE);

    // Marks the slots while no tile exists yet, so that showFirstPage builds the gifted ones deaf
    // from the start.
    updateGiftedFriends();
    showFirstPage(youSlot + inFront);
    raise(FriendsLeaderboardEvent::FRIENDS_LEADERBOARD_READY);
}

void FriendsLeaderboardModule::addFriendSlot(const PlayerVO& player) {
    _slots.push_back({.content = {
                          .fbId = player.fbId,
                          .name = toUpper(TextFormatter::FormatName(player.name)),
                          .level = std::to_string(player.level),
                          .coins = formatNumber(std::floor(player.coins)),
                          .status = toUpper(player.frequentFlyerStatus),
                          .isYou = player.isYou,
                      }});
}

// Fills the row up to `total` places with empty seats.
void FriendsLeaderboardModule::setEmptyFriendSlots(int inFront, int total) {
    for (int added = 0; std::ssize(_slots) < total; ++added) {
        _slots.insert(added < inFront ? _slots.begin() : _slots.end(), Slot{});
    }
}

void FriendsLeaderboardModule::buildTiles(int first, int last) {
    first = std::max(first, 0);
    last = std::min(last, static_cast<int>(_slots.size()) - 1);
    std::erase_if(_tiles, [&](const auto& entry) {
        if (entry.first >= first && entry.first <= last) return false;
        unlisten(*entry.second);
        entry.second->removeFromParent();
        return true;
    });
    // Friends before empty seats, as the row has always been put together.
    for (const bool seats : {false, true}) {
        for (int slot = first; slot <= last; ++slot) {
            if (_slots[slot].content.fbId.empty() == seats && !_tiles.contains(slot)) buildTile(slot);
        }
    }
}

void FriendsLeaderboardModule::buildTile(int slot) {
    const Slot& place = _slots[slot];
    FriendButton& tile = *(_tiles[slot] = _row->add<FriendButton>(place.content));
    tile.x = slot * SLOT_WIDTH;
    if (place.content.fbId.empty()) {
        tile.setEnable(true);
        listenTo(tile);
        return;
    }
    loadProfilePicture(tile.picHolderMc, place.content.fbId);
    // The player's own tile borrows the gifted state to be deaf.
    if (place.content.isYou || place.gifted) tile.setAlreadyGifted(true);
    else listenTo(tile);
}

void FriendsLeaderboardModule::showFirstPage(int youSlot) {
    const bool severalPages = std::ssize(_slots) > MAX_ITEMS_PER_PAGE;
    // Puts the player in the middle: at slot 5 the right end is 8, and slots 2 to 8 show.
    _currentRightItemIndex = severalPages ? youSlot + MIDDLE_SLOT : MAX_ITEMS_PER_PAGE - 1;
    _row->x = restingRowX();
    buildTiles(hiddenAtLeft(), _currentRightItemIndex);

    updateArrows();
    // Also when the row ends inside the window: a tap then brings its end to the window's edge.
    pageForwardButton.setEnable(severalPages);
    pageBackButton.visible = pageForwardButton.visible = severalPages;

    // Each new list of players shows its first page, and the arrows must not hear a tap twice.
    listen(pageBackButton, PointerEvent::CLICK, Handler::keyed(this, [this] { onPageBackClicked(); }));
    listen(pageForwardButton, PointerEvent::CLICK, Handler::keyed(this, [this] { onPageForwardClicked(); }));
    for (BackButton* arrow : std::initializer_list<BackButton*>{&pageBackButton, &pageForwardButton})
        listen(*arrow, PointerEvent::OVER, Handler::keyed(this, [this] { raise(SoundEvent::BUTTON_OVER); }));
}

void FriendsLeaderboardModule::listenTo(FriendButton& tile) {
    listen(tile, PointerEvent::CLICK, [this, &tile] { onFriendButtonClicked(tile); });
    listen(tile, PointerEvent::OVER, [this] { raise(SoundEvent::BUTTON_OVER); });
}

void FriendsLeaderboardModule::onFriendButtonClicked(const FriendButton& tile) {
    raise(SoundEvent::BUTTON_CLICKED);
    if (tile.friendFbId().empty()) {
        raise(ClientEvent::SHOW_INVITE_FRIENDS_POPUP);
    } else {
        raise(ClientEvent::SHOW_SEND_FREE_GIFTS_POPUP,
              {key::selectedUserFbId = tile.friendFbId(), key::shoppingType = ShoppingType::COLLECTION});
    }
}

void FriendsLeaderboardModule::onPageBackClicked() {
    // Moves by a page or by what is left of one: with 2 slots hidden, the row goes back by 2.
    if (pageBackButton.enable()) moveRow(-std::min(hiddenAtLeft(), MAX_ITEMS_PER_PAGE));
}

void FriendsLeaderboardModule::onPageForwardClicked() {
    // hiddenAtRight can be negative. With 14 places and the player at slot 12, the right end is
    // 15, so -2 takes the row back until slot 13 is the last in the window.
    if (pageForwardButton.enable()) moveRow(std::min(hiddenAtRight(), MAX_ITEMS_PER_PAGE));
}

// Towards the row's end for a positive number.
void FriendsLeaderboardModule::moveRow(int slots) {
    raise(SoundEvent::BUTTON_CLICKED);
    // Taken before the index changes, since hiddenAtLeft is derived from it. When the right end
    // goes from 6 to 13, tiles 0 to 13 exist during the move and 7 to 13 after it.
    const int shownFirst = hiddenAtLeft();
    const int shownLast = _currentRightItemIndex;
    _currentRightItemIndex += slots;
    // The tiles of both pages show while the row moves.
    buildTiles(std::min(shownFirst, hiddenAtLeft()), std::max(shownLast, _currentRightItemIndex));
    // Both click handlers test enable, so no second move starts until updateArrows runs at the end
    // of this one.
    pageBackButton.setEnable(false);
    pageForwardButton.setEnable(false);
    tween(*this, *_row, 0.5s).x(restingRowX()).ease(Ease::cubicInOut).onComplete([this] {
        buildTiles(hiddenAtLeft(), _currentRightItemIndex);
        updateArrows();
    });
}

void FriendsLeaderboardModule::updateArrows() {
    pageBackButton.setEnable(hiddenAtLeft() > 0);
    pageForwardButton.setEnable(hiddenAtRight() > 0);
}

double FriendsLeaderboardModule::restingRowX() const {
    // With 7 slots hidden at the left: 190 - 7 * 75 = -335.
    return PAGE_X_POS - hiddenAtLeft() * SLOT_WIDTH;
}

void FriendsLeaderboardMediator::onRegister() {
    relay(view, contextBus, {FriendsLeaderboardEvent::REQUEST_FRIENDS_LEADERBOARD_DATA});
    relay(view, moduleBus,
          {ClientEvent::SHOW_SEND_FREE_GIFTS_POPUP, ClientEvent::SHOW_INVITE_FRIENDS_POPUP,
           FriendsLeaderboardEvent::FRIENDS_LEADERBOARD_READY, SoundEvent::BUTTON_OVER, SoundEvent::BUTTON_CLICKED});

    moduleBus.on(FriendsLeaderboardEvent::FRIENDS_LEADERBOARD_DATA_RECEIVED,
                 [this] { contextBus.send(ClientEvent::REQUEST_GIFTED_FB_USERS); });
    contextBus.on(ClientEvent::GIFTED_FB_USERS_RECEIVED, [this](const Event& e) {
        // Must precede setFriends, which marks the gifted slots from it.
        view->giftedFriends = e.get(key::giftedFbUserIds);
        if (friends->friendsPlayingGameLoaded()) view->setFriends(friends->friendsPlayingGame());
    });
    contextBus.on(ClientEvent::FREE_GIFT_POSTED, [this] {
        view->giftedFriends = friends->giftedFbUserIds;
        // Marks the tiles in place; a rebuild would take the row back to its first page.
        view->updateGiftedFriends();
    });
}

} // namespace vevizir::social
