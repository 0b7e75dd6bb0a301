/*
 * Drives a bonus game's screens from registration to results. The mediator listens for the loaded
 * art, sends the configure event, and then has the view add its holders. When the art arrives,
 * start() puts up the welcome screen and reports the game ready; SHOW_RESULTS later brings up the
 * results. Both screens are built from the class domain that travels in the event.
 */
#include "game/bonusgame/BonusGame.h"

#include "game/bonusgame/BonusGameWiring.h"
#include "game/bonusgame/PackageClasses.h"
#include "game/bonusgame/levels/LevelsHolder.h"
#include "game/bonusgame/results/GameOverScreenHolder.h"
#include "game/bonusgame/screens/HUDHolder.h"
#include "game/bonusgame/screens/WelcomeScreenHolder.h"
#include "game/event/BonusGameEvent.h"
#include "game/event/SoundEvent.h"

namespace vevizir::bonusgame {
namespace {

constexpr Millis WELCOME_SOUND_DELAY = 1500ms;

} // namespace

void BonusGameModule::init() {
    add<LevelsHolder>();
    add<HUDHolder>();
    _welcomeScreen = add<WelcomeScreenHolder>();
    _gameOverScreen = add<GameOverScreenHolder>();
}

void BonusGameModule::setBackground(const ClassDomain& domain) {
    // Index 0 lies beneath the holders that init() has added, so the background goes in behind the
    // levels.
    addChildAt(std::make_shared<Clip>(domain.clip(BACKGROUND_CLASS)), 0);
}

void BonusGameModule::showWelcomeScreen(const ClassDomain& domain) {
    require(_welcomeScreen, "the welcome screen's holder").instantiateWelcomeScreen(domain);
}

void BonusGameModule::showGameOverScreen(double pointsWon, const ClassDomain& domain) {
    require(_gameOverScreen, "the results' holder").instantiateGameOverScreen(pointsWon, _betAmount, domain);
}

void BonusGameMediator::onRegister() {
    contextBus.on(BonusGameEvent::BONUS_GAME_ASSETS_LOADED, [this](const Event& e) { start(*e[key::domain]); });
    contextBus.on(BonusGameEvent::SHOW_RESULTS,
                  [this](const Event& e) { view->showGameOverScreen(e[key::coinsWon], *e[key::domain]); });

    moduleBus.map(once<ConfigureBonusGameCommand>(BonusGameEvent::CONFIGURE_BONUS_GAME));
    // The configure command maps the holders' mediators, so this has to come before init() adds
    // the holders to the view.
    moduleBus.send(BonusGameEvent::CONFIGURE_BONUS_GAME);
    view->init();
}

void BonusGameMediator::start(const ClassDomain& domain) {
    if (bonusGame->bonusGameType == BonusGameModel::GAME_TYPE_SINGLE_SCREEN) view->setBackground(domain);
    view->showWelcomeScreen(domain);
    after(WELCOME_SOUND_DELAY, [this] { moduleBus.send(SoundEvent::SLOT_PLAY_WELCOME); });
    // On this the slot takes its loading bar away.
    moduleBus.send(BonusGameEvent::BONUS_GAME_READY);
}

} // namespace vevizir::bonusgame
