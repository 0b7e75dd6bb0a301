#include "device/DesktopDevice.h"

#include "engine/net/Url.h"

namespace vevizir::device {

DesktopDevice::DesktopDevice(const DesktopSettings& settings, Disk& disk, Disk& storeDisk)
    : prompter(std::make_shared<Prompter>()),
      localSocial(std::make_shared<LocalSocialNetwork>(prompter, settings.dataFolder / "social", disk,
                                                       settings.friendsFile, settings.serverOrigin + "/social")),
      localStore(std::make_shared<LocalStore>(prompter, settings.dataFolder / "store.key",
                                              settings.dataFolder / "store", storeDisk)),
      localNetwork(std::make_shared<LocalNetworkInfo>(url::isLoopback(settings.serverOrigin))) {
    // The same object under both names: resetting `social` takes the network from the game, while
    // `localSocial` still holds it.
    social = localSocial;
    store = localStore;
    network = localNetwork;
    analytics = std::make_shared<LocalAnalytics>(settings.dataFolder / "analytics.log", disk);
    browser = std::make_shared<LocalBrowser>(prompter);
    pageBridge = std::make_shared<LocalPageBridge>();
}

} // namespace vevizir::device
