#include "engine/framework/MediatorMap.h"
#include "game/event/ClientEvent.h"
#include "game/lobby/selector/DestinationSelector.h"
#include "game/shell/config/ConfigureCommands.h"

namespace vevizir::shell {

void ConfigureShellMediatorsCommand::execute(const Event& event) {
    MediatorMap& mediators = mediatorMap();
    [[maybe_unused]] constexpr auto byHand = MediatorMap::Way::byHand;

    // Pop-ups of the shell

    // Shops

    // Lobby and profile
    mediators.map<lobby::DestinationSelector, lobby::DestinationSelectorMediator>();

    // Friends

    // Slot

    contextBus.send(Event(ClientEvent::REQUEST_GAME_CONFIG_DATA, event));
}

} // namespace vevizir::shell
