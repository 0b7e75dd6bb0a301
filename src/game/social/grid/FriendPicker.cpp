/*
 * Joins the search box, the send button and the friend grid of a picker view. The grid reports its
 * whole selection, `select` stores it, and the button is then set from `canSend`. Showing or
 * hiding the notifier changes `_sending` and updates the button in the same way. `setUpPicker` has
 * to run before any of this, since `updateSendButton` requires the button.
 */
#include "game/social/grid/FriendPicker.h"

#include "engine/display/DisplayEvents.h"
#include "engine/display/TextField.h"
#include "engine/tween/Tween.h"
#include "game/event/Events.h"
#include "game/model/friend/FriendModel.h"

#include <unordered_set>

namespace vevizir::social {

namespace {

constexpr auto SEARCH_HINT = "Start typing a name";
constexpr Colour SEARCH_COLOUR = Colour::rgb(0xFFFFFF);
constexpr Millis FADE_IN_TIME = 250ms;

} // namespace

void FriendPickerView::showProcessNotifier(std::string_view text) {
    _processNotifier->show(text);
    _sending = true;
    updateSendButton();
}

void FriendPickerView::hideProcessNotifier(std::string_view text, bool fade) {
    _processNotifier->hide(text, fade);
    _sending = false;
    updateSendButton();
}

void FriendPickerView::setUpPicker(TextField& searchTxt, VTButton& sendButton) {
    _searchTxt = &searchTxt;
    listen(searchTxt, InputEvent::FOCUS_IN, [this] {
        // Only the hint is cleared, so a name typed earlier survives when the player comes back to
        // the box.
        if (_searchTxt->text() == SEARCH_HINT) _searchTxt->setText("");
        _searchTxt->setColour(SEARCH_COLOUR);
    });
    listen(searchTxt, InputEvent::CHANGE, [this] { friendsDisplay->filterFriendsByName(_searchTxt->text()); });

    _sendButton = &sendButton;
    updateSendButton();
    listen(sendButton, PointerEvent::CLICK, [this] {
        // Asked again at the tap, since a view may override `canSend` and its answer may have
        // changed since the last update.
        if (canSend()) send();
    });
    listen(sendButton, PointerEvent::OVER, [this] {
        if (canSend()) raise(SoundEvent::BUTTON_OVER);
    });

    forward(*friendsDisplay, {SoundEvent::BUTTON_CLICKED});
    listen(*friendsDisplay, FriendListEvent::SELECTED_FRIENDS_UPDATED,
           [this](const Event& e) { select(e[key::selectedFriends]); });
}

void FriendPickerView::applySearch() {
    const std::string& typed = _searchTxt->text();
    // The hint is no name, and filtering by it would hide the tiles.
    if (typed != SEARCH_HINT) friendsDisplay->filterFriendsByName(typed);
}

void FriendPickerView::withdraw(const std::vector<std::string>& ids) {
    select({});
    if (!_friends) return;
    const std::unordered_set<std::string> withdrawn(ids.begin(), ids.end());
    // Only the list on offer shrinks. The grid holds its own list and needs a forced `showFriends`
    // to drop the tiles.
    std::erase_if(*_friends, [&](const auto& person) { return withdrawn.contains(person->fbId); });
}

void FriendPickerView::withdrawSelected(std::vector<std::string>& ids) {
    // The ids must be copied first, because `withdraw` empties the selection.
    std::ranges::copy(selectedIds(), std::back_inserter(ids));
    withdraw(ids);
}

std::vector<std::string> FriendPickerView::selectedIds() const {
    std::vector<std::string> ids;
    for (const auto& person : _selectedFriends) ids.push_back(person->fbId);
    return ids;
}

bool FriendPickerView::everyoneSelected() const {
    // Tiles hidden by the search count too. An empty grid with nothing selected also gives true.
    return std::ssize(_selectedFriends) == friendsDisplay->numFriendsDisplayed();
}

void FriendPickerView::select(FriendList friends) {
    _selectedFriends = std::move(friends);
    updateSendButton();
}

void FriendPickerView::updateSendButton() {
    require(_sendButton, "the send button").setEnable(canSend());
}

FriendPickerPopUp::FriendPickerPopUp() {
    dimStage();
    alpha = 0;
    tween(*this, FADE_IN_TIME).alpha(1);
}

} // namespace vevizir::social
