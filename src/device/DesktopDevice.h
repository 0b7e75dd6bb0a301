#pragma once

#include "device/Analytics.h"
#include "device/Device.h"
#include "device/NetworkInfo.h"
#include "device/PageBridge.h"
#include "device/SocialNetwork.h"
#include "device/Store.h"
#include "device/WebView.h"

namespace vevizir::device {

struct DesktopSettings {
    std::filesystem::path dataFolder;
    std::filesystem::path friendsFile; // world/friends.json
    std::string serverOrigin;          // "http://127.0.0.1:8080"
};

// The device made of local stand-ins. Made after the Loop. Tests script the stand-ins through the typed members, and
// reset `social` or `store` to play on a device without one.
struct DesktopDevice final : Device {
    // The stand-ins change their files through `disk`, but for the store, which keeps its records on `storeDisk`, as a
    // real store keeps them on storage of its own. Both outlive the device.
    DesktopDevice(const DesktopSettings& settings, Disk& disk, Disk& storeDisk);

    const std::shared_ptr<Prompter> prompter;
    const std::shared_ptr<LocalSocialNetwork> localSocial;
    const std::shared_ptr<LocalStore> localStore;
    const std::shared_ptr<LocalNetworkInfo> localNetwork;
};

} // namespace vevizir::device
