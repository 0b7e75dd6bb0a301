#pragma once

#include "engine/framework/Command.h"

// A slot has no context of its own. Each visit registers its parts in the application's, and takes all of them out
// again, so that the next one starts afresh.
namespace vevizir::slot {

// Registers the visit's models, services, mediators and first commands, before its view exists.
class ConfigureSlotCommand final : public Command {
    void execute(const Event&) override;
};

// The last link of the load chain: maps betting, spinning and the outcome of a spin, and sends SLOT_READY.
class GameReadyCommand final : public Command {
    void execute(const Event&) override;
};

// Ends the visit, after the shell has taken its view off the stage.
class DestroySlotCommand final : public Command {
    void execute(const Event&) override;
};

} // namespace vevizir::slot
