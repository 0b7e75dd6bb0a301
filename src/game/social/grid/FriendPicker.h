#pragma once

#include "game/kit/Loaders.h"
#include "game/kit/PopUpView.h"
#include "game/kit/ProcessNotifier.h"
#include "game/social/grid/FriendsDisplay.h"

// What the pop-ups for invitations and for free gifts have in common.
namespace vevizir::social {

// A view in which the player searches the friend grid, selects friends and sends them a request.
class FriendPickerView : public PopUpContent {
public:
    void showProcessNotifier(std::string_view text);
    void hideProcessNotifier(std::string_view text, bool fade = true);

protected:
    // Wires the grid, and the controls that the view's clip has drawn for it.
    void setUpPicker(TextField& searchTxt, VTButton& sendButton);
    // After the grid was given its tiles anew: the name that the player typed goes on filtering them.
    void applySearch();

    // Takes the friends with these ids out of the list on offer, which is the model's own: they stay out for the run.
    void withdraw(const std::vector<std::string>& ids);
    // Adds the selected friends to `ids`, and withdraws all of those.
    void withdrawSelected(std::vector<std::string>& ids);
    std::vector<std::string> selectedIds() const;
    bool everyoneSelected() const;
    void select(FriendList friends);

    virtual bool canSend() const { return !_selectedFriends.empty(); }
    virtual void send() = 0;

    const std::shared_ptr<FriendsDisplay> friendsDisplay = std::make_shared<FriendsDisplay>();
    const std::shared_ptr<ProcessNotifier> _processNotifier = std::make_shared<ProcessNotifier>();
    std::shared_ptr<FriendList> _friends; // on offer; null until they have arrived
    bool _sending = false;

private:
    void updateSendButton();

    FriendList _selectedFriends;
    TextField* _searchTxt = nullptr;
    VTButton* _sendButton = nullptr;
};

// The panel round such a view, with the sign that the friends are still on their way.
class FriendPickerPopUp : public PopUpView {
public:
    void hideLoader() { _spinLoader->visible = false; }

protected:
    FriendPickerPopUp();

    const std::shared_ptr<SpinLoader> _spinLoader = std::make_shared<SpinLoader>();
};

// A view's mediator must hear that its request was recorded before the panel's mediator closes it.
inline constexpr int BEFORE_CLOSING = 1;

} // namespace vevizir::social
