/*
 * Decides whether the machine is connected and raises an event when the answer changes. A
 * pretended value wins, then a local server, then the state of the interfaces. The timer and
 * `pretend` both go through `refresh`.
 */
#include "device/NetworkInfo.h"

#include "device/StandIn.h"

#include <ifaddrs.h>
#include <net/if.h>

namespace vevizir::device {
namespace {

constexpr Millis WATCH_INTERVAL = 2s;

bool leadsOutside(const ifaddrs& interface) {
    const bool addressed =
        interface.ifa_addr && (interface.ifa_addr->sa_family == AF_INET || interface.ifa_addr->sa_family == AF_INET6);
    return addressed && (interface.ifa_flags & IFF_RUNNING) && !(interface.ifa_flags & IFF_LOOPBACK);
}

bool machineIsConnected() {
    ifaddrs* first = nullptr;
    // A machine that will not tell gets the benefit of the doubt: the requests will show.
    if (getifaddrs(&first) != 0) return true;
    // Frees the list on the early return from the loop too.
    const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> owned(first, freeifaddrs);
    for (const ifaddrs* interface = first; interface; interface = interface->ifa_next) {
        if (leadsOutside(*interface)) return true;
    }
    return false;
}

} // namespace

// `probe` reads `_serverIsLocal` and `_pretended`, so both must stay declared before `_connected`.
// The first answer raises no event.
LocalNetworkInfo::LocalNetworkInfo(bool serverIsLocal) : _serverIsLocal(serverIsLocal), _connected(probe()) {
    if (!serverIsLocal) _watch.repeat(WATCH_INTERVAL, [this] { refresh(); });
}

void LocalNetworkInfo::pretend(std::optional<bool> connected) {
    _pretended = connected;
    refresh();
}

bool LocalNetworkInfo::probe() const {
    if (_pretended) return *_pretended;
    return _serverIsLocal || machineIsConnected();
}

void LocalNetworkInfo::refresh() {
    const bool connected = probe();
    if (connected == _connected) return;
    _connected = connected;
    recordCall("network {}", connected ? "up" : "down");
    // Captures the value of this change, as `_connected` may have changed again by the time the
    // event is raised.
    after(0ms, [this, connected] { raise(connected ? NetworkEvent::CONNECTED : NetworkEvent::DISCONNECTED); });
}

} // namespace vevizir::device
