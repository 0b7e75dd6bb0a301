#pragma once

#include "engine/framework/Command.h"

namespace vevizir::shop {

// Maps the mediators, services and commands of the booster bar and the collections, once at start-up.
class ConfigureShoppingModuleCommand final : public Command {
    void execute(const Event&) override;
};

} // namespace vevizir::shop
