#pragma once

#include "engine/framework/Command.h"
#include "game/service/sound/SoundModel.h"

namespace vevizir::inline service {

// On GAME_READY: stores the shell's sounds and maps the sound events, none of which is heard before.
class SetupSoundsCommand final : public Command {
    Inject<SoundModel> sounds{*this};
    void execute(const Event&) override;
    void mapSoundCommands();
};

} // namespace vevizir::inline service
