/*
 * Puts the bonus game's score and level texts on screen and keeps them current from the context
 * bus. The assets-loaded event has to come first, since both texts live in the art it adds. Later
 * events change one text each.
 */
#include "game/bonusgame/screens/HUDHolder.h"

#include "engine/display/TextField.h"
#include "engine/tween/Tween.h"
#include "engine/ui/NumberFormat.h"
#include "game/bonusgame/PackageClasses.h"
#include "game/event/BonusGameEvent.h"

namespace vevizir::bonusgame {
namespace {

constexpr Millis COUNT_DELAY = 1s;
constexpr Millis COUNT_TIME = 1s;

} // namespace

void HUDHolder::initializeHUD(const ClassDomain& domain) {
    _art = add<Clip>(domain.clip(HUD_CLASS));
    field("scoreTxt").setText("Good luck!");
}

void HUDHolder::updateScore(double totalPointsWon) {
    // Counts on from the number now shown, not from zero: with 200 showing and a total of 350, it
    // waits a second, then climbs the 150 in another.
    tween(*this, COUNT_TIME).value(winAmount, totalPointsWon).delay(COUNT_DELAY).ease(Ease::linear).onUpdate([this] {
        field("scoreTxt").setText(fmt::format("You won: {} Points!", formatNumber(winAmount)));
    });
}

void HUDHolder::updateRemainingLevels(unsigned levelIndex, std::size_t totalLevels) {
    // Printed as given, with no one added: index 2 of 5 reads "Level 2 of 5".
    field("currentLevelTxt").setText(fmt::format("Level {} of {}", levelIndex, totalLevels));
}

void HUDMediator::onRegister() {
    contextBus.on(BonusGameEvent::BONUS_GAME_ASSETS_LOADED, [this](const Event& e) {
        view->initializeHUD(*e[key::domain]);
        view->updateRemainingLevels(bonusGame->currentLevelIndex(), bonusGame->levels().size());
    });
    contextBus.on(BonusGameEvent::SCORE_UPDATED, [this](const Event& e) { view->updateScore(e[key::totalPointsWon]); });
    contextBus.on(BonusGameEvent::SHOW_NEXT_LEVEL, [this](const Event& e) {
        view->updateRemainingLevels(require(e[key::nextLevel], "the next level").index, e[key::totalLevels]);
    });
}

} // namespace vevizir::bonusgame
