#pragma once

#include "engine/core/Timer.h"
#include "game/kit/Loaders.h"
#include "game/kit/PopUpView.h"
#include "game/kit/VTButton.h"
#include "game/social/leaderboard/VerticalPlayerListDisplay.h"

namespace vevizir::social {

// Asks a player with few friends to invite more.
class ChallengeFriendsBox final : public Clip {
public:
    ChallengeFriendsBox() : Clip("ChallengeFriendsBox") {}

    VTButton& inviteFriendsButton = bind<HoverButton>("inviteFriendsButton");
};

class LeaderboardDisplay final : public Clip {
public:
    LeaderboardDisplay() : Clip("LeaderboardDisplay") {}

    VTButton& closeButton = bind<HoverButton>("closeButton");
    // The disabled one of the two is the tab on show.
    VTButton& top100Button = bind<HoverButton>("top100Button");
    VTButton& friendsLeaderboardButton = bind<HoverButton>("friendsLeaderboardButton");
    Clip& listAreaMc = part("listAreaMc");
};

// The top hundred of the game and the ranking of the player's friends, one at a time. For two hours it asks for the
// top hundred anew every five minutes.
class LeaderboardView final : public PopUpView {
public:
    LeaderboardView();

    // `playerId` is the player's own id on the game server.
    void setTop100(const PlayerList& players, int playerId);
    void setFriendsLeaderboard(const PlayerList& players, int playerId);
    // Held only: no tab shows them.
    void setRecentWinners(const PlayerList& players) { _recentWinners = players; }

    void showLoader() { _spinLoader->visible = true; }
    void hideLoader() { _spinLoader->visible = false; }
    void hideTabs();

    const std::shared_ptr<LeaderboardDisplay> leaderboardDisplay = add<LeaderboardDisplay>();
    const std::shared_ptr<VerticalPlayerListDisplay> top100Display = addToListArea<VerticalPlayerListDisplay>();
    const std::shared_ptr<VerticalPlayerListDisplay> friendsLeaderboardDisplay =
        addToListArea<VerticalPlayerListDisplay>();
    const std::shared_ptr<ChallengeFriendsBox> challengeFriendsBox = addToListArea<ChallengeFriendsBox>();

private:
    enum class Tab { top100, friends };
    // The pop-up that takes over.
    enum class Sequel { invitation, gift };

    template <class Child>
    std::shared_ptr<Child> addToListArea() {
        return leaderboardDisplay->listAreaMc.add<Child>();
    }

    void onCreationComplete() override;
    void setUpTab(VTButton& button, Tab tab);
    void showTab(Tab tab);
    void sendGift(const Event& request);
    void closeFor(Sequel sequel);

    const std::shared_ptr<SpinLoader> _spinLoader = addToListArea<SpinLoader>();
    std::size_t _friendCount = 0;
    PlayerList _recentWinners;
    Timer _reloadTimer{*this};
};

using ILeaderboardModule = LeaderboardView;

} // namespace vevizir::social
