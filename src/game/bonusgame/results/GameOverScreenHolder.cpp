/*
 * Builds the results screen from the package's art and fills in what was won. The points choose
 * between the "won" and "empty" animations, and the amount texts are set only for a win. The
 * button back to the game raises CLOSE_BONUS_GAME, which the mediator relays to the module bus
 * with the button sounds.
 */
#include "game/bonusgame/results/GameOverScreenHolder.h"

#include "engine/ui/NumberFormat.h"
#include "game/bonusgame/PackageClasses.h"
#include "game/event/BonusGameEvent.h"
#include "game/event/SoundEvent.h"
#include "game/model/text/TextModel.h"

namespace vevizir::bonusgame {
namespace {

constexpr Millis INTRO_DELAY = 0.5s;

} // namespace

void IBonusGameGameOverScreen::setResults(double points) {
    field("pointsTxt").setText(formatNumber(points));
    playFrom(points > 0 ? "won" : "empty");
}

void GameOverScreenHolder::instantiateGameOverScreen(double pointsWon, double betPerLine, const ClassDomain& domain) {
    _art = add<IBonusGameGameOverScreen>(domain.clip(GAME_OVER_SCREEN_CLASS));
    playIntroAnimation(INTRO_DELAY);
    leaveOn(_art->backToGameButton, BonusGameEvent::CLOSE_BONUS_GAME);
    _art->setResults(pointsWon);
    if (pointsWon > 0) updateWinAmountBox(pointsWon, betPerLine);
}

void GameOverScreenHolder::updateWinAmountBox(double pointsWon, double betPerLine) {
    // Points become coins here: 50 points at 0.25 a line make 12.5. The results posted to the
    // server carry the points, not this product.
    winAmount = pointsWon * betPerLine;
    _art->resultsExplanationTxt.setHtmlText(TextModel::BonusGameWinResultsExplanationText(
        formatNumber(pointsWon), formatNumber(betPerLine, 2), formatNumber(winAmount)));
    _art->resultsTxt.setHtmlText(TextModel::BonusGameWinResultsCoinsText(formatCurrency(winAmount, 0)));
}

void GameOverScreenMediator::onRegister() {
    relay(view, moduleBus, {BonusGameEvent::CLOSE_BONUS_GAME, SoundEvent::BUTTON_OVER, SoundEvent::BUTTON_CLICKED});
}

} // namespace vevizir::bonusgame
