/*
 * Answers both connection events with one check that reads the present state of the network.
 * Offline it puts up a pop-up and remembers it; online it takes that down and sends the held
 * events, in the order they came within each queue.
 */
#include "game/service/watch/NetworkStatusService.h"

#include "device/Device.h"
#include "device/NetworkInfo.h"
#include "game/event/ClientEvent.h"

namespace vevizir::inline service {

void ConnectivityWatch::initialize() {
    for (const EventType& change : {device::NetworkEvent::CONNECTED, device::NetworkEvent::DISCONNECTED}) {
        listen(*device::Device::current().network, change, [this] { checkNetworkStatus(); });
    }
}

void ConnectivityWatch::checkNetworkStatus() {
    if (!isConnected()) {
        if (_errorPopUp) return;
        _errorPopUp = makeErrorPopUp();
        return contextBus.send(ClientEvent::SHOW_WIFI_ERROR_POP_OP, {key::errorPopUpView = _errorPopUp});
    }

    if (_errorPopUp)
        contextBus.send(ClientEvent::HIDE_ERROR_POP_UP, {key::panelOwner = std::exchange(_errorPopUp, nullptr)});
    // Emptied first: a command may hand its event over again.
    for (const Event& held : std::exchange(_moduleEventsQueue, {})) contextBus.send(held);
    // An event that the loop above put back into this queue still goes out now, but one put back
    // during this loop waits for the next check.
    for (const Event& held : std::exchange(_eventsQueue, {})) contextBus.send(held);
}

bool ConnectivityWatch::isConnected() const {
    return device::Device::current().network->isConnected();
}

void ConnectivityWatch::queueEvent(const Event& event, bool toModuleQueue) {
    (toModuleQueue ? _moduleEventsQueue : _eventsQueue).push_back(event);
}

} // namespace vevizir::inline service
