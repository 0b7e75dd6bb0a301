/*
 * Runs the dialog in which the player collects received gifts and may send one back. The list
 * waits for both the gifts and the ids of friends already gifted; after that scrollTo() decides
 * which rows exist, and collect() handles a tap on one. Rows are dropped and rebuilt while
 * scrolling, so what must outlast them is kept by place in _listed and _collected. The mediator
 * feeds in both inputs and passes the raised events to the buses.
 */
#include "game/social/collect/CollectGiftsPopUp.h"

#include "engine/tween/Tween.h"
#include "game/event/Events.h"
#include "game/model/game/GameModel.h"
#include "game/model/user/UserModel.h"
#include "game/social/collect/ReceivedGiftWidget.h"

#include <algorithm>
#include <cmath>

namespace vevizir::social {

namespace {

constexpr double ROW_HEIGHT = 69;
constexpr double ROW_GAP = 10;
constexpr double ROW_PITCH = ROW_HEIGHT + ROW_GAP;
constexpr int ROWS_PER_PAGE = 4;

constexpr Millis FADE_IN_TIME = 250ms;
constexpr Millis COINS_SEND_BACK_DELAY = 1s; // the coins are seen to arrive before the dialog covers them
constexpr Millis CLOSE_DELAY = 1s;

// Gifts that have been viewed, accepted or used get no row, though they stay in _gifts.
bool getsRow(const FreeGiftItemVO& gift) {
    return gift.status != FreeGiftItemVO::STATUS_VIEWED && gift.status != FreeGiftItemVO::STATUS_ACCEPTED &&
           gift.status != FreeGiftItemVO::STATUS_USED;
}

} // namespace

CollectGiftsPopUpView::CollectGiftsPopUpView() {
    dimStage();
    alpha = 0;
    tween(*this, FADE_IN_TIME).alpha(1);

    onClosingTap(_clip->closeButton, [this] { close(); });
    onClosingTap(_clip->sendGiftsButton, [this] {
        // Raised before close(), since nothing is heard after the hide event.
        raise(ClientEvent::SHOW_SEND_FREE_GIFTS_POPUP);
        close({key::showNextPopUp = false});
    });

    _clip->scrollbarMc.visible = false;
    listen(_clip->scrollbarMc, ScrollBarEvent::SCROLLING, [this](const Event& e) {
        // The bar reports a percentage of the rows beyond the first page. With 10 rows there are 6
        // such rows, so 50 percent gives 6 * 79 * 50 / 100 = 237 pixels. With four rows or fewer
        // the offset is 0.
        const int rowsBeyondPage = std::max(0, static_cast<int>(_listed.size()) - ROWS_PER_PAGE);
        scrollTo(rowsBeyondPage * ROW_PITCH * e[key::percentage] / 100);
    });

    _logo->visible = false;
    listen(*_logo, PictureEvent::LOADED, [this] {
        // Rows built before the picture arrived get it here; addRow() gives it to those built
        // later.
        for (const auto& [place, row] : _built) {
            if (row->fromTheGame()) row->showLogo(_logo->loader().image());
        }
    });
}

void CollectGiftsPopUpView::setNewGifts(FreeGiftList gifts, std::string_view logoUrl) {
    _gifts = std::move(gifts);
    std::string url = std::string(GameModel::URL_PROTOCOL).append(logoUrl);
    // The address is stored either way, but the picture is loaded only when it differs from the
    // last one.
    if (url != std::exchange(_logoUrl, url)) _logo->load(_logoUrl);
    buildList();
}

void CollectGiftsPopUpView::setGiftedFriends(std::vector<std::string> ids) {
    _giftedFriends = std::move(ids);
    buildList();
}

void CollectGiftsPopUpView::buildList() {
    // The two inputs may come in either order; the first one returns here and the second builds
    // the list.
    if (!_gifts || !_giftedFriends) return;
    _clip->spinLoaderMc.removeFromParent();

    _rows->removeAllChildren();
    // Both maps are keyed by place in _listed, so they have to be emptied with it, or old entries
    // would apply to other gifts.
    _built.clear();
    _collected.clear();
    _listed.clear();
    std::ranges::copy_if(*_gifts, std::back_inserter(_listed), [](const auto& gift) { return getsRow(*gift); });

    const int rows = static_cast<int>(_listed.size());
    _clip->scrollbarMc.visible = rows > ROWS_PER_PAGE;
    // Rounds up to whole pages: 4 rows make 1 page, and 5 rows make (5 + 3) / 4 = 2.
    _clip->scrollbarMc.setPageData((rows + ROWS_PER_PAGE - 1) / ROWS_PER_PAGE);
    _clip->scrollbarMc.scrollToTop();
    scrollTo(0);
}

// Builds the rows that come into the window and lets go of those that leave it.
void CollectGiftsPopUpView::scrollTo(double offset) {
    _rows->y = -offset;
    // The gap below the last row does not count: 4 * 79 - 10 = 306 pixels.
    const double windowHeight = ROWS_PER_PAGE * ROW_PITCH - ROW_GAP;
    // True for a row that is at least partly inside the window. At offset 100 the window ends at
    // 406: row 0 ends at 69 and is out, row 1 spans 79 to 148 and is in, and row 5 starts at 395
    // and is in.
    const auto shows = [&](std::size_t place) {
        const double top = static_cast<double>(place) * ROW_PITCH;
        return top < offset + windowHeight && top + ROW_HEIGHT > offset;
    };
    std::erase_if(_built, [&](const auto& entry) {
        if (shows(entry.first)) return false;
        entry.second->removeFromParent();
        return true;
    });

    const auto first = static_cast<std::size_t>(std::max(0.0, std::floor(offset / ROW_PITCH)));
    for (std::size_t place = first; place < _listed.size() && shows(place); ++place) {
        // A row that is still in view is kept, along with its listeners.
        if (!_built.contains(place)) addRow(place);
    }
}

void CollectGiftsPopUpView::addRow(std::size_t place) {
    const auto& gift = _listed[place];
    // Nothing can go back to a gift without a sender, nor to a friend who is already among the
    // gifted.
    const bool canSendBack = !gift->senderFbId.empty() && std::ranges::count(*_giftedFriends, gift->senderFbId) == 0;

    ReceivedGiftWidget& row = *(_built[place] = _rows->add<ReceivedGiftWidget>(gift, canSendBack));
    row.y = static_cast<double>(place) * ROW_PITCH;
    if (row.fromTheGame() && _logo->loader().image()) row.showLogo(_logo->loader().image());
    // A collected gift that scrolls back into view is shown as collected and gets no tap
    // listeners, so it cannot be collected twice.
    if (const auto collected = _collected.find(place); collected != _collected.end()) {
        return row.showCollected(collected->second);
    }
    // The listeners hold the place rather than the row; collect() finds the row in _built.
    onTap(row.collectAndSendButton, [this, place] { collect(place, true); });
    onTap(row.onlyCollectButton, [this, place] { collect(place, false); });
    onTap(row.onlyCollectBigButton, [this, place] { collect(place, false); });
}

void CollectGiftsPopUpView::collect(std::size_t place, bool sendBack) {
    ReceivedGiftWidget& row = *_built.at(place);
    // All three buttons go dead before the event is raised, so another tap cannot collect the same
    // gift again.
    for (VTButton* button : {&row.collectAndSendButton, &row.onlyCollectButton, &row.onlyCollectBigButton}) {
        unlisten(*button);
    }
    row.showCollected(sendBack);
    _collected[place] = sendBack;

    // The command marks the gift as accepted before this returns.
    const FreeGiftItemVO& gift = *row.gift;
    raise(ClientEvent::COLLECT_FREE_GIFT, {key::giftId = gift.id, key::boosterId = gift.giftId,
                                           key::fbRequestId = gift.fbRequestId, key::sendBack = sendBack});
    if (sendBack) sendGiftBack(gift);

    // Looks through all gifts, not just those listed. The records are the user model's own, so the
    // mark set by the command above is seen here.
    const auto isNew = [](const auto& other) { return other->status == FreeGiftItemVO::STATUS_NEW; };
    if (std::ranges::any_of(*_gifts, isNew)) return;
    after(CLOSE_DELAY, [this] {
        raise(SoundEvent::BUTTON_CLICKED);
        close();
    });
}

void CollectGiftsPopUpView::sendGiftBack(const FreeGiftItemVO& gift) {
    const Event request(SocialEvent::SEND_FREE_GIFT_TO_FRIENDS,
                        {key::selectedFbUserIds = std::vector{gift.senderFbId}, key::giftType = gift.giftType(),
                         key::isFriendsPlaying = true});
    // Only a gift with id 0 waits, for the coins to be seen; any other goes back at once.
    if (gift.giftId != 0) return raise(request);

    _waitingSendBacks.push_back(request);
    // Each queued request starts one wait of the same length, so raising the oldest each time
    // keeps the order of the taps.
    after(COINS_SEND_BACK_DELAY, [this] { raiseOldestSendBack(); });
}

void CollectGiftsPopUpView::raiseOldestSendBack() {
    // close() may have emptied the queue while a wait was still running.
    if (_waitingSendBacks.empty()) return;
    // Copied and removed before it is raised, so that a close() set off by the event would not
    // send it a second time.
    const Event request = _waitingSendBacks.front();
    _waitingSendBacks.pop_front();
    raise(request);
}

// Nothing is heard after the hide event, so the gifts that wait to go back leave first.
void CollectGiftsPopUpView::close(std::initializer_list<PayloadEntry> payload) {
    while (!_waitingSendBacks.empty()) raiseOldestSendBack();
    raise(hideEvent(ClientEvent::HIDE_NEW_GIFT_POP_UP, payload));
}

void CollectGiftsPopUpMediator::onRegister() {
    // The listener and the relays are in place before the request below is sent, so even an
    // immediate answer is caught.
    contextBus.on(ClientEvent::GIFTED_FB_USERS_RECEIVED,
                  [this](const Event& e) { view->setGiftedFriends(e.get(key::giftedFbUserIds)); });
    relay(view, moduleBus, {ClientEvent::COLLECT_FREE_GIFT, ClientEvent::SHOW_SEND_FREE_GIFTS_POPUP});
    relay(view, contextBus, {SocialEvent::SEND_FREE_GIFT_TO_FRIENDS, ClientEvent::HIDE_NEW_GIFT_POP_UP});
    relayButtonSounds();

    contextBus.send(ClientEvent::REQUEST_GIFTED_FB_USERS);
    view->setNewGifts(user->freeGifts, game->vevizirLogoUrl());
}

} // namespace vevizir::social
