#pragma once

#include "game/kit/ScrollBar.h"
#include "game/model/friend/PlayerVO.h"

namespace vevizir::social {

class PlayerDetails;
class PlayerWidget;

namespace leaderboard {

// A tap on its track does nothing.
class ScrollBar final : public ScrollBarBase {
public:
    ScrollBar() : ScrollBarBase("LeaderboardScrollBar") {}
};

} // namespace leaderboard

// A ranking as a column of rows, which scrolls when it is longer than its page. In a ranking of friends, a tap on one
// who has had no gift today raises SHOW_SEND_FREE_GIFTS_POPUP.
class VerticalPlayerListDisplay final : public Sprite {
public:
    static constexpr double ROW_HEIGHT = 55;
    static constexpr double ROW_GAP = 3;
    static constexpr std::size_t ROWS_PER_PAGE = 6;
    static constexpr Rect PAGE{5, 5, 700, 380};

    VerticalPlayerListDisplay();

    // Replaces the rows and goes back to the top. A forced scroll bar shows its track also when nothing scrolls.
    void setLeaderboard(const PlayerList& players, int playerId, bool forceScrollBar = false);
    void reset();
    // Marks the players of `giftedFriends` as gifted today, and makes their rows deaf.
    void updateGiftedFriends();

    // Fades a box in beside the pointer, in place of any that is shown, and out again.
    void showPlayerDetails(std::string_view label);
    void hidePlayerDetails();

    bool isFriendsLeaderboard = false;
    std::vector<std::string> giftedFriends; // social ids

private:
    struct Row {
        std::shared_ptr<PlayerVO> player;
        std::shared_ptr<PlayerWidget> widget;
    };

    void addRow(const std::shared_ptr<PlayerVO>& player, bool isYou, bool alone);
    void addScrollBar(bool scrolls);

    std::shared_ptr<Sprite> _holder;
    std::vector<Row> _rows;
    std::shared_ptr<leaderboard::ScrollBar> _scrollBar;
    std::shared_ptr<PlayerDetails> _details;
};

} // namespace vevizir::social
