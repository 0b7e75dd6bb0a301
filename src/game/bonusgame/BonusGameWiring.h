#pragma once

#include "engine/framework/Command.h"
#include "game/bonusgame/BonusGameAssetLoaderService.h"

// What one bonus game puts into the context, and takes out again. Its model, its two services and the mediator of its
// view last for the whole visit, and are in the slot's table.
namespace vevizir::bonusgame {

// Maps the game's mediators and commands, and asks for its art.
class ConfigureBonusGameCommand final : public Command {
    void execute(const Event&) override;
};

// Runs when the game has closed, and also when the player leaves the slot in the middle of it.
class UnloadBonusGameCommand final : public Command {
    Inject<IBonusGameAssetLoaderService> loader{*this};
    void execute(const Event&) override;
};

} // namespace vevizir::bonusgame
