#pragma once

#include "game/model/game/GameModel.h"
#include "game/service/asset/HTTPAssetServiceAbstract.h"

namespace vevizir::inline service {

class IExternalAssetsLoaderService {
public:
    virtual ~IExternalAssetsLoaderService() = default;
    virtual void loadExternalAssets() = 0;
};

// Loads the package of shell art that the configuration names into the application's own domain.
class ExternalAssetsLoaderService final : public HTTPAssetServiceAbstract, public IExternalAssetsLoaderService {
public:
    void loadExternalAssets() override { request(game->externalAssetsUrl()); }

private:
    void handleLoadComplete() override;
    void handleProgress(double bytesLoaded, double bytesTotal) override;

    Inject<GameModel> game{*this};
};

} // namespace vevizir::inline service
