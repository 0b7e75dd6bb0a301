#include "game/social/collect/CollectGiftsPopUp.h"

#include "engine/tween/Tween.h"
#include "game/event/Events.h"
#include "game/model/game/GameModel.h"
#include "game/model/user/UserModel.h"
#include "game/social/collect/ReceivedGiftWidget.h"

#include <algorithm>

namespace vevizir::social {

namespace {

constexpr double ROW_HEIGHT = 69;
constexpr double ROW_GAP = 10;
constexpr int ROWS_PER_PAGE = 4;

constexpr Millis FADE_IN_TIME = 250ms;
constexpr Millis COINS_SEND_BACK_DELAY = 1s; // the coins are seen to arrive before the dialog covers them
constexpr Millis CLOSE_DELAY = 1s;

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
        raise(ClientEvent::SHOW_SEND_FREE_GIFTS_POPUP);
        close({key::showNextPopUp = false});
    });

    _clip->scrollbarMc.visible = false;
    listen(_clip->scrollbarMc, ScrollBarEvent::SCROLLING, [this](const Event& e) {
        const int rowsBeyondPage = std::max(0, static_cast<int>(_rows->numChildren()) - ROWS_PER_PAGE);
        _rows->y = -rowsBeyondPage * (ROW_HEIGHT + ROW_GAP) * e[key::percentage] / 100;
    });
}

void CollectGiftsPopUpView::setNewGifts(FreeGiftList gifts, std::string_view logoUrl) {
    _gifts = std::move(gifts);
    _logoUrl = std::string(GameModel::URL_PROTOCOL).append(logoUrl);
    buildList();
}

void CollectGiftsPopUpView::setGiftedFriends(std::vector<std::string> ids) {
    _giftedFriends = std::move(ids);
    buildList();
}

void CollectGiftsPopUpView::buildList() {
    if (!_gifts || !_giftedFriends) return;
    _clip->spinLoaderMc.removeFromParent();

    _rows->removeAllChildren();
    for (const auto& gift : *_gifts) {
        if (getsRow(*gift)) addRow(gift);
    }

    const int rows = static_cast<int>(_rows->numChildren());
    _clip->scrollbarMc.visible = rows > ROWS_PER_PAGE;
    _clip->scrollbarMc.setPageData((rows + ROWS_PER_PAGE - 1) / ROWS_PER_PAGE);
    _clip->scrollbarMc.scrollToTop();
}

void CollectGiftsPopUpView::addRow(const std::shared_ptr<FreeGiftItemVO>& gift) {
    const bool canSendBack = !gift->senderFbId.empty() && std::ranges::count(*_giftedFriends, gift->senderFbId) == 0;
    const double top = static_cast<double>(_rows->numChildren()) * (ROW_HEIGHT + ROW_GAP);

    ReceivedGiftWidget& row = *_rows->add<ReceivedGiftWidget>(gift, _logoUrl, canSendBack);
    row.y = top;
    onTap(row.collectAndSendButton, [this, &row] { collect(row, true); });
    onTap(row.onlyCollectButton, [this, &row] { collect(row, false); });
    onTap(row.onlyCollectBigButton, [this, &row] { collect(row, false); });
}

void CollectGiftsPopUpView::collect(ReceivedGiftWidget& row, bool sendBack) {
    for (VTButton* button : {&row.collectAndSendButton, &row.onlyCollectButton, &row.onlyCollectBigButton}) {
        unlisten(*button);
    }
    row.showCollected(sendBack);

    // The command marks the gift as accepted before this returns.
    const FreeGiftItemVO& gift = *row.gift;
    raise(ClientEvent::COLLECT_FREE_GIFT, {key::giftId = gift.id, key::boosterId = gift.giftId,
                                           key::fbRequestId = gift.fbRequestId, key::sendBack = sendBack});
    if (sendBack) sendGiftBack(gift);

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
    if (gift.giftId != 0) return raise(request);

    _waitingSendBacks.push_back(request);
    after(COINS_SEND_BACK_DELAY, [this] { raiseOldestSendBack(); });
}

void CollectGiftsPopUpView::raiseOldestSendBack() {
    if (_waitingSendBacks.empty()) return;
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
    contextBus.on(ClientEvent::GIFTED_FB_USERS_RECEIVED,
                  [this](const Event& e) { view->setGiftedFriends(e.get(key::giftedFbUserIds)); });
    relay(view, moduleBus, {ClientEvent::COLLECT_FREE_GIFT, ClientEvent::SHOW_SEND_FREE_GIFTS_POPUP});
    relay(view, contextBus, {SocialEvent::SEND_FREE_GIFT_TO_FRIENDS, ClientEvent::HIDE_NEW_GIFT_POP_UP});
    relayButtonSounds();

    contextBus.send(ClientEvent::REQUEST_GIFTED_FB_USERS);
    view->setNewGifts(user->freeGifts, game->vevizirLogoUrl());
}

} // namespace vevizir::social
