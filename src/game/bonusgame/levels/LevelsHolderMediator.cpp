/*
 * Links the levels' view with the model and the buses. Picks and button sounds go out from the
 * view, while win, lose and next-level events come in and are shown on it. The loaded art triggers
 * the building of the levels, during which the view asks for each level's symbols through
 * SET_SYMBOLS. A level's end first makes its symbols dead and later reveals them.
 */
#include "game/bonusgame/levels/LevelsHolderMediator.h"

#include "engine/core/Text.h"
#include "game/event/BonusGameEvent.h"
#include "game/event/SoundEvent.h"
#include "game/model/text/TextModel.h"

namespace vevizir::bonusgame {
namespace {

constexpr Millis REVEAL_DELAY = 1500ms;

} // namespace

void LevelsHolderMediator::onRegister() {
    relay(view, moduleBus, {SoundEvent::BUTTON_OVER, SoundEvent::BUTTON_CLICKED});
    relay(view, contextBus, {BonusGameEvent::SYMBOL_CLICKED});
    // Has to be in place before setLevels() runs, as that is what raises this event.
    onView(BonusGameEvent::SET_SYMBOLS,
           [this](const Event& e) { view->setSymbols(e[key::levelIndex], level(e[key::levelIndex]).symbols); });

    contextBus.on(BonusGameEvent::BONUS_GAME_ASSETS_LOADED, [this](const Event& e) {
        view->setLevels(bonusGame->levels(), bonusGame->bonusGameType, e[key::domain]);
        view->startLevel();
    });
    contextBus.on(BonusGameEvent::SHOW_WIN_ANIMATION,
                  [this](const Event& e) { view->showWinAnimation(e[key::symbolIndex], e[key::labelTxt]); });
    contextBus.on(BonusGameEvent::SHOW_LOSE_ANIMATION,
                  [this](const Event& e) { view->showLoseAnimation(e[key::symbolIndex], e[key::labelTxt]); });
    contextBus.on(BonusGameEvent::SHOW_NEXT_LEVEL, [this] { view->startNextLevel(bonusGame->bonusGameType); });
    contextBus.on(BonusGameEvent::DISABLE_SYMBOLS, [this](const Event& e) { endLevel(e[key::levelIndex]); });
}

void LevelsHolderMediator::endLevel(unsigned levelIndex) {
    view->disableSymbols(levelIndex);
    // The view reveals symbols on its current level, whatever index is passed here, so this delay
    // must stay shorter than LEVEL_END_DELAY in SymbolSelectedCommand. With 1500 ms against 3500
    // ms, the revealed symbols can be seen for about 2 s.
    after(REVEAL_DELAY, [this, levelIndex] { revealSymbols(levelIndex); });
}

// The picked ones are open already, and stay as they are.
void LevelsHolderMediator::revealSymbols(unsigned levelIndex) {
    for (const auto& symbol : level(levelIndex).symbols) {
        const bool heldPrize = symbol->type == BonusGameModel::SYMBOL_TYPE_WIN;
        view->autoShowLoseAnimation(*symbol, heldPrize
                                                 ? TextModel::BonusGameWinCoinsText(numberToText(symbol->coinsValue))
                                                 : TextModel::BonusGameLoseText);
    }
}

const BonusGameLevelVO& LevelsHolderMediator::level(unsigned levelIndex) const {
    return require(bonusGame->getLevelByIndex(levelIndex), "a level of the bonus game");
}

} // namespace vevizir::bonusgame
