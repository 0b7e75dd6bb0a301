#pragma once

#include "engine/framework/Command.h"
#include "game/model/bonusgame/BonusGameModel.h"
#include "game/service/asset/HTTPAssetServiceAbstract.h"

namespace vevizir::bonusgame {

class IBonusGameAssetLoaderService {
public:
    virtual ~IBonusGameAssetLoaderService() = default;
    // Into a new domain, whose lookups fall back to `parent` or, without one, to the application's.
    virtual void loadAssets(const std::string& location, std::shared_ptr<ClassDomain> parent) = 0;
    virtual void unload() = 0;
};

// Opens the bonus package, which is downloaded once a device, and sends BONUS_GAME_ASSETS_LOADED. A package in which
// the game could not be played to its end is reported instead.
class BonusGameAssetLoaderService final : public HTTPAssetServiceAbstract, public IBonusGameAssetLoaderService {
public:
    void loadAssets(const std::string& location, std::shared_ptr<ClassDomain> parent) override;
    void unload() override { HTTPAssetServiceAbstract::unload(); }

private:
    void handleProgress(double bytesLoaded, double bytesTotal) override;
    void handleLoadComplete() override;
    void requireClasses() const;

    Inject<BonusGameModel> bonusGame{*this};
};

class LoadBonusGameAssetsCommand final : public Command {
    Inject<IBonusGameAssetLoaderService> loader{*this};
    Inject<BonusGameModel> bonusGame{*this};

    void execute(const Event&) override { loader->loadAssets(bonusGame->assetLocation, ApplicationDomain::get()); }
};

} // namespace vevizir::bonusgame
