#pragma once

#include "game/event/PayloadTypes.h"
#include "game/kit/VTButton.h"

namespace vevizir::social {

namespace grid {
class ScrollBar;
}

// One friend in the grid. A selected tile is one that is not enabled.
class FriendItem final : public HoverButton {
public:
    explicit FriendItem(std::shared_ptr<FriendVO> person);

    bool selected() const { return !enable(); }

    const std::shared_ptr<FriendVO> person;
    TextField& playerNameTxt = field("playerNameTxt");
};

// A scrolling page of friends to choose from, two to a row. After each change of the selection it raises
// SELECTED_FRIENDS_UPDATED. It knows nothing of what they are chosen for.
class FriendsDisplay final : public Sprite {
public:
    static constexpr double PLAYER_ITEM_WIDTH = 219;
    static constexpr double PLAYER_ITEM_HEIGHT = 34;
    static constexpr double PLAYER_X_ITEM_GAP = 6;
    static constexpr double PLAYER_Y_ITEM_GAP = 4;
    static constexpr int MAX_ITEMS_PER_COLUMN = 2; // tiles side by side
    static constexpr int MAX_ITEMS_PER_PAGE = 14;
    static constexpr double PAGE_WIDTH = 450;
    static constexpr double PAGE_HEIGHT = 266;
    static constexpr std::size_t MAX_SELECTED = 50; // the most recipients that one request may have
    static constexpr int NOT_BUILT_YET = 1000000;

    FriendsDisplay();

    // Shows either the friends who play or those who do not, and returns how many: NOT_BUILT_YET before the grid has
    // reached the stage. Without `force`, a list that is already held stays. Long names are shortened in the records.
    int showFriends(const FriendList& list, bool playingGame, bool force = false);
    // Hides the tiles whose name lacks this text, in any letter case. They stay selected.
    void filterFriendsByName(std::string_view text);
    // Those that the filter hides included.
    int numFriendsDisplayed() const { return static_cast<int>(_tiles.size()); }

private:
    class TileHolder;

    void onAddedToStage() override;
    void buildTiles();
    int layOutTiles();
    void setUpScrollBar(int visibleTiles);
    void toggle(FriendItem& tile);
    FriendList selection() const;

    std::optional<FriendList> _friends; // by name
    bool _playingGame = false;
    bool _initialized = false;
    std::vector<std::shared_ptr<FriendItem>> _tiles;
    std::shared_ptr<TileHolder> _holder;
    std::shared_ptr<grid::ScrollBar> _scrollBar;
};

} // namespace vevizir::social
