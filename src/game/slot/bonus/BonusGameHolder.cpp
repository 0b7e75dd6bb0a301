/*
 * Hosts a bonus game in its layer, under a loading bar that fades once the game reports that it is
 * ready. The mediator makes the game when its module has loaded and hands it the bet per line. Its
 * flag is set from then until UNLOAD_BONUS_GAME.
 */
#include "game/slot/bonus/BonusGameHolder.h"

#include "engine/tween/Tween.h"
#include "game/bonusgame/BonusGame.h"
#include "game/event/BonusGameEvent.h"
#include "game/event/ClientEvent.h"
#include "game/kit/Loaders.h"

namespace vevizir::slot {
namespace {

constexpr Millis LOADER_FADE_TIME = 0.5s;

} // namespace

void BonusGameHolder::onCreationComplete() {
    _loader = add<BonusGameLoaderWidget>();
}

void BonusGameHolder::hideLoader() {
    if (!_loader) return;
    DisplayObject& loader = *_loader;
    tween(*this, loader, LOADER_FADE_TIME).alpha(0).onComplete([&loader] { loader.visible = false; });
}

void BonusGameHolder::removeBonusGame() {
    removeAllChildren();
    // Must be cleared along with the children, as hideLoader() goes by this pointer.
    _loader = nullptr;
}

void BonusGameHolderMediator::onRegister() {
    moduleBus.on(ClientEvent::BONUS_GAME_MODULE_LOADED, [this] {
        const auto game = std::make_shared<bonusgame::BonusGame>();
        view->addBonusGameModule(game);
        game->setBetAmount(slot->betPerLine());
        _gameLoaded = true;
    });
    moduleBus.on(BonusGameEvent::BONUS_GAME_READY, [this] { view->hideLoader(); });
    moduleBus.on(ClientEvent::UNLOAD_BONUS_GAME, [this] { _gameLoaded = false; });
}

// The slot's view leaves the stage before the visit's singletons go, so the game still finds what it must release.
void BonusGameHolderMediator::onRemove() {
    // After an ordinary close the flag is already down, so the game is not unloaded twice.
    if (_gameLoaded) moduleBus.send(ClientEvent::UNLOAD_BONUS_GAME);
}

} // namespace vevizir::slot
