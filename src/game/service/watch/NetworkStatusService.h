#pragma once

#include "engine/display/DisplayObject.h"
#include "engine/framework/Actor.h"

#include <deque>

namespace vevizir::inline service {

class INetworkStatusService {
public:
    virtual ~INetworkStatusService() = default;
    virtual void initialize() = 0;
    virtual void checkNetworkStatus() = 0;
    // Of use before `initialize` too.
    virtual bool isConnected() const = 0;
    // Holds the event until the connection is up, then sends it on the context bus; the module queue goes first.
    virtual void queueEvent(const Event& event, bool toModuleQueue = false) = 0;
};

// Shows the no-internet pop-up while the connection is down, and sends the held events when it is back.
class ConnectivityWatch : public Actor, public INetworkStatusService {
public:
    void initialize() override;
    void checkNetworkStatus() override;
    bool isConnected() const override;
    void queueEvent(const Event& event, bool toModuleQueue = false) override;

private:
    virtual std::shared_ptr<DisplayObject> makeErrorPopUp() const = 0;

    std::shared_ptr<DisplayObject> _errorPopUp; // while it shows
    std::deque<Event> _moduleEventsQueue;
    std::deque<Event> _eventsQueue;
};

// Views lie above the services, so whoever maps the service names the pop-up's class.
template <class ErrorPopUpView>
class NetworkStatusService final : public ConnectivityWatch {
    std::shared_ptr<DisplayObject> makeErrorPopUp() const override { return std::make_shared<ErrorPopUpView>(); }
};

} // namespace vevizir::inline service
