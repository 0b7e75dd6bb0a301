#include "game/event/Events.h"
#include "game/shell/config/ConfigureCommands.h"

namespace vevizir::shell {

// A chain: each check shows its pop-up or passes on, and each pop-up's closing starts the next check.
void ConfigureShellCommandsCommand::mapStartUpPopUps() {
    // Welcome, daily bonus and promotions

    // Gifts

    // A new destination

    // Frequent-flyer downgrade

    // Running low, sales and badges
}

void ConfigureShellCommandsCommand::mapOtherPopUps() {
    // Friends

    // Shops

    // Profile and status

    // Not enough coins or tokens

    // No button opens these
}

// Only the first failure of each kind opens the error pop-up, which stays.
void ConfigureShellCommandsCommand::mapFailures() {}

} // namespace vevizir::shell
