#pragma once

#include "engine/framework/Command.h"
#include "game/service/sound/SoundService.h"

// The slot's sounds are in the SoundModel only while a slot is open.
namespace vevizir::slot {

// Takes the destination's fifteen sounds from its package: all of them, or none.
class CreateSlotSoundsCommand final : public Command {
    Inject<SoundModel> sounds{*this};

    void execute(const Event& event) override;
};

// Takes the nine sounds that all destinations share from the built-in package.
class CreateGenericSlotSoundsCommand final : public Command {
    Inject<SoundModel> sounds{*this};

    void execute(const Event&) override;
};

// Stops the two loops.
class StopAllSlotSoundsCommand : public Command {
protected:
    void execute(const Event&) override;

private:
    Inject<ISoundService> service{*this};
};

// Stops the loops and lets go of all the slot's sounds.
class DestroySlotSoundsCommand final : public StopAllSlotSoundsCommand {
    Inject<SoundModel> sounds{*this};

    void execute(const Event& event) override;
};

} // namespace vevizir::slot
