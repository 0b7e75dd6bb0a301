#include "game/event/Events.h"
#include "game/shell/config/ConfigureCommands.h"

namespace vevizir::shell {

void ConfigureShellSocialCommandsCommand::execute(const Event& event) {
    contextBus.map(row<ConfigureShellMediatorsCommand>(ClientEvent::CONFIGURE_SHELL_MEDIATORS));
    contextBus.send(Event(ClientEvent::CONFIGURE_SHELL_MEDIATORS, event));
}

} // namespace vevizir::shell
