#pragma once

#include "engine/framework/Mediator.h"
#include "game/model/game/GameModel.h"
#include "game/model/game/Settings.h"
#include "game/model/user/UserModel.h"
#include "game/service/sound/SoundModel.h"
#include "game/service/watch/ClientSessionService.h"
#include "game/shell/Client.h"
#include "game/shell/module/ModuleInfo.h"

namespace vevizir::shell {

// Joins the entry view to the buses: it places the feature modules, opens and closes destinations, and drives the
// loaders and the tutorial. It is made before any command is mapped, so it hears each event first.
class ClientMediator final : public Mediator<Client> {
    void onRegister() override;
    void followStartUp();
    void placeModules();
    void followDestinations();
    void followTutorial();
    void relayViewEvents();

    void onLoadPercentageUpdate(const Event& event);
    void onGameReady();
    void openDestination(const Event& event);
    void closeDestination();

    Inject<Settings> settings{*this};
    Inject<GameModel> game{*this};
    Inject<UserModel> user{*this};
    Inject<SoundModel> sounds{*this};
    Inject<IClientSessionService> session{*this};
    Inject<SlotModuleInfo> slotModule{*this};
};

} // namespace vevizir::shell
