/*
 * Loads a destination's package into the class domain that the caller supplies, and reports on the
 * way through the two handlers. Building the layers happens inside the completion handler, so a
 * package that arrives whole can still fail there and end the visit.
 */
#pragma once

#include "game/model/slot/SlotModel.h"
#include "game/service/asset/HTTPAssetServiceAbstract.h"

namespace vevizir::slot {

class IGameAssetsLoaderService {
public:
    virtual ~IGameAssetsLoaderService() = default;
    virtual void loadAssets(const std::string& address, std::shared_ptr<ClassDomain> domain = nullptr) = 0;
    virtual void unload() = 0;
};

// Opens the destination's package, which is downloaded once a device, and sends ASSETS_LOADED.
class SlotAssetsLoaderService final : public HTTPAssetServiceAbstract, public IGameAssetsLoaderService {
public:
    static constexpr std::string_view NAME = "slot_assets_service";

    void loadAssets(const std::string& address, std::shared_ptr<ClassDomain> domain) override {
        requestCached(address, std::move(domain));
    }
    // The base has to be named, as a plain unload() would call this override again without end.
    void unload() override { HTTPAssetServiceAbstract::unload(); }

private:
    void handleProgress(double bytesLoaded, double bytesTotal) override;
    void handleLoadComplete() override;

    Inject<SlotModel> slot{*this};
};

} // namespace vevizir::slot
