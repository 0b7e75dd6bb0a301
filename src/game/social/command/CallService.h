#pragma once

#include "engine/framework/Command.h"

#include <functional>

namespace vevizir::social {

// A command that is one call of one service. An operation that takes an event is given the command's.
template <class Service, auto operation>
class CallService final : public Command {
    Inject<Service> service{*this};

    void execute(const Event& event) override {
        if constexpr (std::invocable<decltype(operation), Service&>) std::invoke(operation, *service);
        else std::invoke(operation, *service, event);
    }
};

} // namespace vevizir::social
