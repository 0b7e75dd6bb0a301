#pragma once

#include "engine/framework/Command.h"
#include "game/model/bonusgame/BonusGameModel.h"
#include "game/model/destination/DestinationModel.h"
#include "game/model/game/GameModel.h"
#include "game/shell/module/ModuleLoaderServices.h"

// Each has one feature's view made and, where the feature maps commands of its own, tells it to.
namespace vevizir::shell {

class LoadModuleCommand : public Command {
protected:
    void trackLoading(const char* action) const;
};

class LoadDestinationsModuleCommand final : public LoadModuleCommand {
    Inject<IDestinationsModuleLoaderService> loader{*this};
    void execute(const Event&) override;
};

class LoadSlotModuleCommand final : public LoadModuleCommand {
    Inject<DestinationModel> destinations{*this};
    Inject<ISlotModuleLoaderService> loader{*this};
    void execute(const Event& event) override;
};

class LoadShoppingModuleCommand final : public LoadModuleCommand {
    Inject<IShoppingModuleLoaderService> loader{*this};
    void execute(const Event& event) override;
};

// A guest has no friends strip.
class LoadFriendsLeaderboardModuleCommand final : public LoadModuleCommand {
    Inject<GameModel> game{*this};
    Inject<IFriendsLeaderboardModuleLoaderService> loader{*this};
    void execute(const Event&) override;
};

class LoadBonusGameModuleCommand final : public LoadModuleCommand {
    Inject<IBonusGameModuleLoaderService> loader{*this};
    void execute(const Event&) override;
};

// Leaves the visit's model ready for its next bonus game.
class UnloadBonusGameCommand final : public Command {
    Inject<BonusGameModel> bonusGame{*this};
    void execute(const Event&) override { bonusGame->reset(); }
};

class LoadBuyCoinsModuleCommand final : public LoadModuleCommand {
    Inject<IBuyCoinsModuleLoaderService> loader{*this};
    void execute(const Event&) override;
};

} // namespace vevizir::shell
