#pragma once

#include "engine/framework/Command.h"
#include "game/model/user/UserModel.h"

// The configuration chain. Each link maps its share of the game and then starts the next, all inside the start-up
// event; the last asks for the start-up configuration. The rows of one event run in the order in which they are mapped.
namespace vevizir::shell {

class ConfigureShellServicesCommand final : public Command {
    Inject<UserModel> user{*this};
    void execute(const Event& event) override;
};

class ConfigureShellCommandsCommand final : public Command {
    void execute(const Event& event) override;

    // StartUpRows.cpp
    void mapStartUp();
    void mapGameReady();
    // ModuleRows.cpp
    void mapModuleLoading();
    void mapModuleConfiguration();
    // PopUpRows.cpp
    void mapStartUpPopUps();
    void mapOtherPopUps();
    void mapFailures();
    // PlayerRows.cpp
    void mapPlayerActions();
    void mapNewBadgeChecks();
};

class ConfigureShellSocialCommandsCommand final : public Command {
    void execute(const Event& event) override;
};

class ConfigureShellMediatorsCommand final : public Command {
    void execute(const Event& event) override;
};

} // namespace vevizir::shell
