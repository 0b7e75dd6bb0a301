#pragma once

#include "engine/core/EventDispatcher.h"
#include "engine/core/Timer.h"

#include <optional>

namespace vevizir::device {

struct NetworkEvent : EventClass<"NetworkEvent"> {
    static constexpr Type CONNECTED{"network_connected"};
    static constexpr Type DISCONNECTED{"network_disconnected"};
};

class INetworkInfo : public EventDispatcher {
public:
    virtual bool isConnected() const = 0;
};

// Watches this machine's network interfaces. A game server on the machine itself needs none, so then it is always up.
class LocalNetworkInfo final : public INetworkInfo {
public:
    explicit LocalNetworkInfo(bool serverIsLocal);

    bool isConnected() const override { return _connected; }

    // For the driver and the tests: overrules the machine, until called with nothing. A change is raised in the next
    // turn.
    void pretend(std::optional<bool> connected);

private:
    bool probe() const;
    void refresh();

    bool _serverIsLocal;
    std::optional<bool> _pretended;
    bool _connected;
    Timer _watch{*this};
};

} // namespace vevizir::device
