#pragma once

#include "engine/core/Timer.h"
#include "engine/framework/Mediator.h"
#include "engine/ui/Group.h"
#include "game/kit/BackButton.h"
#include "game/model/friend/PlayerVO.h"
#include "game/social/strip/PlayerTile.h"

#include <map>

namespace vevizir::inline model {
class FriendModel;
}

namespace vevizir::social {

class FriendButton;

using PageBackButton = BackButton;
using PageForwardButton = ForwardButton;
// The footer needs nothing of the strip but to place it.
using IFriendsLeaderboardModule = Group;

// The friends strip: the friends who play, by rank, in the windows of an airliner. The row of tiles is longer than
// the seven that show, and starts with the player in the middle. A player may have thousands of friends: only the
// tiles in the window, and those of the page that it moves to, are built and fetch a portrait.
class FriendsLeaderboardModule final : public IFriendsLeaderboardModule {
public:
    static constexpr int MAX_ITEMS_PER_PAGE = 7;
    static constexpr double FRIEND_BUTTON_WIDTH = 70;
    static constexpr double FRIEND_BUTTON_GAP = 5;
    static constexpr double PAGE_WIDTH = 525;
    static constexpr double PAGE_HEIGHT = 132;
    static constexpr double PAGE_X_POS = 190;
    static constexpr double PAGE_Y_POS = 20;

    // Builds the row anew, as soon as the strip is created.
    void setFriends(const PlayerList& friends);
    // Makes the tiles of `giftedFriends` deaf, until the row is next built.
    void updateGiftedFriends();

    // The social ids of those who were sent a free gift today.
    std::vector<std::string> giftedFriends;

    const std::shared_ptr<Clip> airplane = add<Clip>("Airplane");
    PageBackButton& pageBackButton = airplane->bind<PageBackButton>("pageBackButton");
    PageForwardButton& pageForwardButton = airplane->bind<PageForwardButton>("pageForwardButton");

private:
    void onCreationComplete() override;

    void displayFriendButtons();
    void addFriendSlot(const PlayerVO& player);
    void setEmptyFriendSlots(int inFront, int total);
    // Builds the tiles of the slots from `first` to `last` that are not built yet, and lets go of all others.
    void buildTiles(int first, int last);
    void buildTile(int slot);
    void showFirstPage(int youSlot);
    void listenTo(FriendButton& tile);
    void onFriendButtonClicked(const FriendButton& tile);

    void onPageBackClicked();
    void onPageForwardClicked();
    void moveRow(int slots);
    void updateArrows();
    int hiddenAtLeft() const { return _currentRightItemIndex - (MAX_ITEMS_PER_PAGE - 1); }
    int hiddenAtRight() const { return static_cast<int>(_slots.size()) - 1 - _currentRightItemIndex; }
    double restingRowX() const;

    std::optional<PlayerList> _friends; // by rank
    std::shared_ptr<Sprite> _row;
    // What one place of the row holds. An empty seat has no id.
    struct Slot {
        TileContent content;
        bool gifted = false; // deaf, until the row is next built
    };
    std::vector<Slot> _slots;                            // by place in the row
    std::map<int, std::shared_ptr<FriendButton>> _tiles; // those built, by slot
    int _currentRightItemIndex = MAX_ITEMS_PER_PAGE - 1; // the slot in the window's last place
    Timer _reloadTimer{*this};
};

using FriendsLeaderboard = FriendsLeaderboardModule;

// A new ranking is shown only once it is known who has had a gift today.
class FriendsLeaderboardMediator final : public Mediator<FriendsLeaderboard> {
    Inject<FriendModel> friends{*this};

    void onRegister() override;
};

} // namespace vevizir::social
