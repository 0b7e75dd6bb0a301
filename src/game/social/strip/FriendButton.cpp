/*
 * Switches a tile between its frames as the pointer moves over it, and fits its texts and badge to
 * the friend it holds. Both setEnable and setFilled write the same flag, in opposite senses, so
 * the later call decides. The pointer listeners belong to _feedback, so destroy drops them without
 * touching those that the strip has put on the tile.
 */
#include "game/social/strip/FriendButton.h"

#include "engine/core/Text.h"
#include "game/kit/FilterApplicator.h"

namespace vevizir::social {

namespace {

constexpr std::size_t MAX_SHORT_COINS_LENGTH = 9;
constexpr double SHORT_COINS_FONT_SIZE = 8;
constexpr double LONG_COINS_FONT_SIZE = 7;

} // namespace

FriendButton::FriendButton(TileContent content) : PlayerTile("FriendButton", "friendNameTxt", std::move(content)) {
    setFFPStatus(_content.status);
}

void FriendButton::setEnable(bool enable) {
    _isEnable = enable;
    if (enable) followPointer();
    else destroy();
}

void FriendButton::setFilled(bool filled) {
    _isEnable = !filled;
    if (filled) followPointer();
    else destroy();
}

void FriendButton::setAlreadyGifted(bool alreadyGifted) {
    _alreadyGifted = alreadyGifted;
    if (!alreadyGifted) return;
    destroy();
    handCursor = false;
}

// onAddedToStage passes _content itself; as the parameter is taken by value, the move works on a
// copy and cannot empty its own source.
void FriendButton::setFriend(TileContent content) {
    _content = std::move(content);
    writeTexts();
    setFFPStatus(_content.status);
    setFilled(true);
}

void FriendButton::setFFPStatus(std::string_view status) {
    const std::string badge = toLower(status);
    if (ffpStatusMc.hasLabel(badge)) ffpStatusMc.stopAt(badge);
}

void FriendButton::onAddedToStage() {
    if (!friendFbId().empty()) {
        setFriend(_content);
        FilterApplicator::applyTextFilter(levelTxt);
    }
    // Comes after setFriend, which may have just made the tile follow the pointer; the player's
    // own tile must end up deaf.
    if (isYou()) {
        writeTexts();
        highlightTexts();
        stopAt(YOU);
        destroy();
        handCursor = false;
    }
    fitCoins();
}

// Keyed, since enabling or filling the tile again must not add them twice.
void FriendButton::followPointer() {
    // setFriend can attach these again to a gifted tile, so the flag is tested when the pointer
    // arrives.
    _feedback.listen(*this, PointerEvent::OVER, Handler::keyed(this, [this] {
        if (!_alreadyGifted) stopAt(filled() ? "filled_over" : "over");
    }));
    _feedback.listen(*this, PointerEvent::OUT, Handler::keyed(this, [this] { showResting(); }));
    _feedback.listen(*this, PointerEvent::RELEASE, Handler::keyed(this, [this] { showResting(); }));
    showResting();
}

void FriendButton::fitCoins() {
    // Nine characters still get size 8; ten get size 7 and sit one unit lower.
    const bool isLong = characterCount(coinsTxt.text()) > MAX_SHORT_COINS_LENGTH;
    coinsTxt.setFontSize(isLong ? LONG_COINS_FONT_SIZE : SHORT_COINS_FONT_SIZE);
    if (isLong) coinsTxt.y += 1;
}

} // namespace vevizir::social
