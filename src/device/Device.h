#pragma once

#include "engine/core/Current.h"

#include <memory>

namespace vevizir::device {

class IAnalytics;
class IBrowser;
class INetworkInfo;
class IPageBridge;
class ISocialNetwork;
class IStore;

// What the game needs of the machine it runs on. It lasts for the whole run, across restarts of the game's context.
struct Device : Current<Device> {
    // Null on a device that has none.
    std::shared_ptr<ISocialNetwork> social;
    std::shared_ptr<IStore> store;

    std::shared_ptr<INetworkInfo> network;
    std::shared_ptr<IAnalytics> analytics;
    std::shared_ptr<IBrowser> browser;
    std::shared_ptr<IPageBridge> pageBridge;
};

} // namespace vevizir::device
