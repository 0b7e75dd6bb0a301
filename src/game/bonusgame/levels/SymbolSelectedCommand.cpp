/*
 * Carries one pick from the click to its consequences. The symbol's type selects win() or lose(),
 * which updates the model's counters and sends the animation event. Those counters then tell
 * whether the level's picks are used up; if so, the symbols are disabled and a timer leads to the
 * next level or to the results. The command detains itself because its timers outlast execute(),
 * and an unload event releases it.
 */
#include "game/bonusgame/levels/SymbolSelectedCommand.h"

#include "engine/core/Failure.h"
#include "engine/core/Text.h"
#include "game/event/Events.h"
#include "game/model/text/TextModel.h"

namespace vevizir::bonusgame {
namespace {

constexpr Millis SOUND_DELAY = 500ms;
// Long enough to see the last pick, and then what the other symbols held.
constexpr Millis LEVEL_END_DELAY = 3500ms;

// Compares by value even if the two types differ in sign. With 3 chances, 2 wins and 1 loss use up
// the picks.
bool usesUpPicks(unsigned picks, const BonusGameLevelVO& level) {
    return std::cmp_greater_equal(picks, level.chances);
}

} // namespace

void SymbolSelectedCommand::execute(const Event& event) {
    const BonusGameLevelVO& level = require(bonusGame->getCurrentLevel(), "the level being played");
    const BonusGameSymbolVO& symbol = require(level.getSymbolByIndex(event[key::symbolIndex]), "the picked symbol");
    // Kept for showResults(), which runs from a timer after this event has been handled.
    _domain = event[key::domain];

    detain();
    moduleBus.on(ClientEvent::UNLOAD_BONUS_GAME, [this] {
        release();
        silence();
    });

    if (symbol.type == BonusGameModel::SYMBOL_TYPE_WIN) win(symbol);
    else lose(symbol, level);

    // Checked after win() or lose(), so that the sum includes this pick.
    if (!usesUpPicks(bonusGame->currentWins + bonusGame->currentLoses, level)) return;
    contextBus.send(BonusGameEvent::DISABLE_SYMBOLS, {key::levelIndex = level.index});
    after(LEVEL_END_DELAY, [this] {
        if (onLastLevel()) showResults();
        else showNextLevel();
    });
}

void SymbolSelectedCommand::win(const BonusGameSymbolVO& symbol) {
    std::string label;
    // A win without coins leaves the score alone and shows an empty label, but still counts as a
    // pick.
    if (symbol.coinsValue > 0) {
        bonusGame->incrementCoinsScore(symbol.coinsValue);
        label = TextModel::BonusGameWinCoinsText(numberToText(symbol.coinsValue));
        contextBus.send(BonusGameEvent::SCORE_UPDATED,
                        {key::totalPointsWon = bonusGame->coinsScore, key::pointsWon = symbol.coinsValue});
    }
    ++bonusGame->currentWins;
    contextBus.send(BonusGameEvent::SHOW_WIN_ANIMATION, {key::symbolIndex = symbol.symbolIndex, key::labelTxt = label});
    after(SOUND_DELAY, [this] { moduleBus.send(SoundEvent::SLOT_PLAY_BIG_WIN); });
}

void SymbolSelectedCommand::lose(const BonusGameSymbolVO& symbol, const BonusGameLevelVO& level) {
    ++bonusGame->currentLoses;
    // Only losses are counted here. On a last level with 3 chances, the third loss shows the
    // game-over text, but a loss that follows 2 wins shows the ordinary one.
    const bool gameOver = onLastLevel() && usesUpPicks(bonusGame->currentLoses, level);
    const std::string label = gameOver ? TextModel::BonusGameGameOverText : TextModel::BonusGameLoseText;
    contextBus.send(BonusGameEvent::SHOW_LOSE_ANIMATION,
                    {key::symbolIndex = symbol.symbolIndex, key::labelTxt = label});
    after(SOUND_DELAY, [this] { moduleBus.send(SoundEvent::SLOT_BONUS_GAME_GAME_OVER); });
}

void SymbolSelectedCommand::showNextLevel() {
    // The model moves on first, so that getCurrentLevel() below returns the level about to be
    // shown.
    bonusGame->setCurrentLevelIndex(bonusGame->currentLevelIndex() + 1);
    contextBus.send(BonusGameEvent::SHOW_NEXT_LEVEL,
                    {key::nextLevel = bonusGame->getCurrentLevel(), key::totalLevels = totalLevels()});
}

void SymbolSelectedCommand::showResults() {
    contextBus.send(BonusGameEvent::SHOW_RESULTS,
                    {key::coinsWon = bonusGame->coinsScore, key::tokensWon = bonusGame->tokensScore,
                     key::shoppingItemsWon = bonusGame->shoppingItemsScore, key::domain = _domain});
    moduleBus.send(SoundEvent::SLOT_PLAY_FREE_SPIN_RESULTS);
}

} // namespace vevizir::bonusgame
