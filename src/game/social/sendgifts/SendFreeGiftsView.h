#pragma once

#include "engine/framework/Mediator.h"
#include "game/kit/Buttons.h"
#include "game/social/grid/FriendPicker.h"

namespace vevizir::inline model {
class FriendModel;
}

namespace vevizir::social {

class FreeGiftSelectorWidget final : public Clip {
public:
    FreeGiftSelectorWidget() : Clip("FreeGiftSelectorWidget") {}

    VTButton& freeSpinsButton = bind<FreeSpinsButton>("freeSpinsButton");
    VTButton& freeCoinsButton = bind<FreeCoinsButton>("freeCoinsButton");
};

class SendFreeGiftsDisplay final : public Clip {
public:
    SendFreeGiftsDisplay() : Clip("SendFreeGiftsDisplay") {}

    TextField& searchTxt = field("searchTxt");
    TextField& friendsAlreadyGiftedTxt = field("friendsAlreadyGiftedTxt");
    Clip& giftIconMc = part("giftIconMc");
    VTButton& friendsPlayingButton = bind<HoverButton>("friendsPlayingButton");
    VTButton& allFriendsButton = bind<HoverButton>("allFriendsButton"); // the friends who do not play
    VTButton& sendButton = bind<HoverButton>("sendButton");
};

// First the choice of a gift; then, unless a friend was chosen beforehand, the choice of those who get it.
class SendFreeGiftsView final : public FriendPickerView {
public:
    static constexpr auto GIFT_TYPE_FREE_SPINS = "booster";
    static constexpr auto GIFT_TYPE_FREE_COINS = "coins";

    explicit SendFreeGiftsView(std::string selectedUserFbId);

    void setFriends(std::shared_ptr<FriendList> friends);
    // Counts the selected friends as gifted, and shows the rest.
    void refreshFriendsList();

    std::vector<std::string> giftedFriends;
    const std::shared_ptr<SendFreeGiftsDisplay> sendFreeGiftsDisplay = add<SendFreeGiftsDisplay>();
    const std::shared_ptr<SmallCloseButton> closeButton = std::make_shared<SmallCloseButton>();

private:
    bool canSend() const override { return FriendPickerView::canSend() && !_sending; }
    void send() override;
    void sendTo(std::vector<std::string> ids, bool playingGame);
    void chooseGift(std::string_view giftType);
    void showTab(bool playingGame);
    void noteIfNobodyLeft();
    // False while a gift or the friends are still missing, and always with a friend chosen beforehand.
    bool listsFriends() const { return _friends && sendFreeGiftsDisplay->visible; }

    const std::shared_ptr<FreeGiftSelectorWidget> freeGiftSelector = add<FreeGiftSelectorWidget>();
    const std::string _selectedUserFbId; // empty for none
    std::string _selectedGiftType;
    bool _friendsPlayingSelected = false;
};

class SendFreeGiftsMediator final : public Mediator<SendFreeGiftsView> {
    Inject<FriendModel> friends{*this};

    void onRegister() override;
    void offerFriendsExcept(std::vector<std::string> giftedIds);
};

} // namespace vevizir::social
