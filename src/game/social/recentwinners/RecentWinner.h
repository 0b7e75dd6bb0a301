#pragma once

#include "engine/framework/Mediator.h"
#include "engine/ui/Group.h"
#include "game/model/friend/LeaderboardModel.h"
#include "game/social/strip/PlayerTile.h"

namespace vevizir::social {

// A tile of the recent winners. Its `coins` are the amount won. The player's own always keeps its look.
class RecentWinnerWidget final : public PlayerTile {
public:
    explicit RecentWinnerWidget(TileContent content = {});

    void setEnable(bool enable) override;
    void setFilled(bool filled);
    void setIsYou(bool isYou);

private:
    void onAddedToStage() override;
    void showLook(std::string_view look, bool wanted);
};

// Whoever shows the strip needs nothing of it but to place it.
using IRecentWinnerModule = Group;

// The players who last won big, the latest first, in the windows of an airliner.
class RecentWinnerModule final : public IRecentWinnerModule {
public:
    static constexpr std::size_t MAX_ITEMS_PER_PAGE = 7;
    static constexpr double RECENT_WINNER_ITEM_WIDTH = 70;
    static constexpr double RECENT_WINNER_ITEM_GAP = 5;
    static constexpr double PAGE_X_POS = 190;
    static constexpr double PAGE_Y_POS = 20;

    // Builds the tiles anew, as soon as the strip is created.
    void setRecentWinners(const PlayerList& winners);

    const std::shared_ptr<Clip> airplane = add<Clip>("Airplane");

private:
    void onCreationComplete() override;
    void onRemovedFromStage() override { _winners.reset(); }
    void displayWinners();

    std::optional<PlayerList> _winners;
    std::shared_ptr<Sprite> _holder;
    Timer _reloadTimer{*this};
};

using RecentWinner = RecentWinnerModule;

class RecentWinnerMediator final : public Mediator<RecentWinner> {
    Inject<LeaderboardModel> leaderboard{*this};

    void onRegister() override;
    void showWinners() { view->setRecentWinners(leaderboard->recentWinners); }
};

} // namespace vevizir::social
