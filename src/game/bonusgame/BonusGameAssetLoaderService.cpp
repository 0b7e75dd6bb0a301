#include "game/bonusgame/BonusGameAssetLoaderService.h"

#include "engine/core/Log.h"
#include "game/bonusgame/PackageClasses.h"
#include "game/event/BonusGameEvent.h"
#include "game/event/ClientEvent.h"

namespace vevizir::bonusgame {
namespace {

// A package is the third of the steps that a loading bar knows.
constexpr unsigned PACKAGE_LOAD_STEP = 3;

} // namespace

void BonusGameAssetLoaderService::loadAssets(const std::string& location, std::shared_ptr<ClassDomain> parent) {
    requestCached(location, parent ? std::make_shared<ClassDomain>(std::move(parent)) : ApplicationDomain::makeChild());
}

void BonusGameAssetLoaderService::handleProgress(double bytesLoaded, double bytesTotal) {
    moduleBus.send(BonusGameEvent::BONUS_GAME_ASSETS_LOADING,
                   {key::itemIndex = PACKAGE_LOAD_STEP, key::bytesLoaded = bytesLoaded, key::bytesTotal = bytesTotal});
}

void BonusGameAssetLoaderService::handleLoadComplete() {
    try {
        requireClasses();
        contextBus.send(BonusGameEvent::BONUS_GAME_ASSETS_LOADED, {key::domain = domain()});
    } catch (const std::exception& failure) {
        warn("the bonus package cannot be played: {}", failure.what());
        moduleBus.send(ClientEvent::HTTP_REQUEST_ERROR, {key::error = failure.what()});
    }
}

// Before the first pick, since a results screen found missing after the last would cost the player the prize.
void BonusGameAssetLoaderService::requireClasses() const {
    const auto requireClass = [this](std::string_view name) {
        if (!domain()->hasClass(name)) fail("the bonus package has no class {}", name);
    };
    for (const std::string_view name : {HUD_CLASS, WELCOME_SCREEN_CLASS, GAME_OVER_SCREEN_CLASS}) requireClass(name);
    for (const auto& level : bonusGame->levels()) requireClass(levelClass(level->index));
}

} // namespace vevizir::bonusgame
