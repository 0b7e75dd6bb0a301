#pragma once

#include "engine/framework/Command.h"
#include "game/service/login/GameConfigDataLoaderService.h"
#include "game/service/login/UserAuthDataLoaderService.h"
#include "game/service/player/BadgeInventoryDataLoaderService.h"
#include "game/service/player/LevelUpDataLoaderService.h"
#include "game/service/player/UserDataLoaderService.h"
#include "game/service/social/ISocialService.h"
#include "game/service/watch/NetworkStatusService.h"

// The road from the launch to game ready. Each command calls one service, whose answer starts the next.
namespace vevizir::shell {

class InitializeNetworkStatusServiceCommand final : public Command {
    Inject<INetworkStatusService> network{*this};
    void execute(const Event&) override;
};

// Waits for a connection, if there is none.
class RequestGameConfigDataCommand final : public Command {
    Inject<INetworkStatusService> network{*this};
    Inject<IGameConfigDataLoaderService> service{*this};
    void execute(const Event& event) override;
};

// Recalls the last login and repeats it if it was a social one. It runs before the configuration is there, so that such
// a player never sees the login screen, and again when it has arrived. A saved login that could not be read is told of,
// and the game goes on as without one.
class CheckLoginStatusCommand final : public Command {
    Inject<INetworkStatusService> network{*this};
    Inject<GameModel> game{*this};
    void execute(const Event& event) override;
};

class InitializeBillingServiceCommand final : public Command {
    Inject<GameModel> game{*this};
    Inject<ISocialService> social{*this};
    void execute(const Event&) override { social->initBillingService(game->billingServiceId); }
};

class InitializeSocialServiceCommand final : public Command {
    Inject<GameModel> game{*this};
    Inject<ISocialService> social{*this};
    void execute(const Event& event) override;
};

// Logs in on the game server, as a guest or with the social network's token. Dropped before the configuration is there.
class RequestUserAuthDataCommand final : public Command {
    Inject<GameModel> game{*this};
    Inject<IUserAuthDataLoaderService> service{*this};
    void execute(const Event& event) override;
    void logInAsGuest();
    void logInWithFacebook();
};

class RequestBadgeInventoryCommand final : public Command {
    Inject<GameModel> game{*this};
    Inject<IBadgeInventoryDataLoaderService> service{*this};
    void execute(const Event&) override { service->requestData(game->badgeInventoryDataUrl()); }
};

class RequestUserDataCommand final : public Command {
    Inject<IUserDataLoaderService> service{*this};
    void execute(const Event&) override { service->requestData(); }
};

class RequestLevelUpDataCommand final : public Command {
    Inject<ILevelUpDataLoaderService> service{*this};
    void execute(const Event&) override { service->requestData(); }
};

// Counts one of the start-up items, and sends GAME_READY after the last.
class CheckLoadStatusCommand final : public Command {
    Inject<GameModel> game{*this};
    Inject<ISocialService> social{*this};
    void execute(const Event& event) override;
    Event progress() const;
    void awaitSocialService();
};

} // namespace vevizir::shell
