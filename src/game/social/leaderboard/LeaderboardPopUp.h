#pragma once

#include "game/kit/PopUpCommands.h"
#include "game/social/leaderboard/LeaderboardView.h"

namespace vevizir::inline model {
class FriendModel;
class GameModel;
class LeaderboardModel;
class UserModel;
} // namespace vevizir::inline model

namespace vevizir::social {

// The panel round the rankings.
class LeaderboardPopUp final : public PopUpView {
public:
    LeaderboardPopUp() { dimStage(); }

    std::shared_ptr<LeaderboardView> leaderboardView;
};

using ShowLeaderboardPopUpCommand = ShowPopUp<LeaderboardPopUp>;

// Puts the view into the panel.
class LeaderboardPopUpMediator final : public Mediator<LeaderboardPopUp> {
    void onRegister() override;
};

// Keeps both rankings up with the models. A guest has only the top hundred.
class LeaderboardMediator final : public PopUpMediator<LeaderboardView> {
    Inject<LeaderboardModel> rankings{*this};
    Inject<FriendModel> friends{*this};
    Inject<UserModel> user{*this};
    Inject<GameModel> game{*this};

    void onRegister() override;
    void showTop100();
    void showFriends();
};

} // namespace vevizir::social
