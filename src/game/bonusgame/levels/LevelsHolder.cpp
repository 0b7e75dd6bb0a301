/*
 * Keeps the screens of all levels and turns clicks on live symbols into picks. setLevels() builds
 * the screens and raises SET_SYMBOLS for each, and setSymbols() then attaches the clicks. The
 * level at _currentLevelIndex is the one that is started and animated. startNextLevel() advances
 * that index, and either starts the next level at once or fades it in first.
 */
#include "game/bonusgame/levels/LevelsHolder.h"

#include "engine/tween/Tween.h"
#include "game/bonusgame/PackageClasses.h"
#include "game/event/BonusGameEvent.h"
#include "game/event/SoundEvent.h"

namespace vevizir::bonusgame {
namespace {

// The next screen has covered the finished one before that starts to fade, so the reels never show through.
constexpr Millis FADE_TIME = 1s;
constexpr Millis FADE_IN_DELAY = 1s;
constexpr Millis FADE_OUT_DELAY = 2s;

} // namespace

void LevelsHolder::setLevels(const BonusGameLevelList& levels, std::string_view gameType,
                             std::shared_ptr<ClassDomain> domain) {
    _domain = std::move(domain);
    for (const auto& record : levels) {
        const auto view = std::make_shared<LevelView>(_domain->clip(levelClass(record->index)), gameType);
        // In a single-screen game every level is on display from the start, later ones beneath
        // earlier ones. Otherwise only level 1 is, and the others wait in _levels until
        // crossFade() adds them.
        if (record->index == 1 || gameType == BonusGameModel::GAME_TYPE_SINGLE_SCREEN) addChildAt(view, 0);
        // Stored before SET_SYMBOLS is raised, because setSymbols() finds the level by its index.
        _levels.push_back(view);
        for (SymbolClip* symbol : view->symbols()) followPointer(*symbol);
        raise(BonusGameEvent::SET_SYMBOLS, {key::levelIndex = record->index});
    }
}

void LevelsHolder::setSymbols(unsigned levelIndex, const std::vector<std::shared_ptr<BonusGameSymbolVO>>& symbols) {
    for (const auto& record : symbols) {
        SymbolClip& symbol = level(levelIndex).symbol(record->symbolIndex);
        listen(symbol, PointerEvent::CLICK, [this, &symbol] { pick(symbol); });
    }
}

void LevelsHolder::followPointer(SymbolClip& symbol) {
    listen(symbol, PointerEvent::OVER, [this, &symbol] {
        if (!symbol.live()) return;
        symbol.playFrom("over");
        raise(SoundEvent::BUTTON_OVER);
    });
    listen(symbol, PointerEvent::OUT, [&symbol] {
        if (symbol.live()) symbol.playFrom("out");
    });
}

void LevelsHolder::pick(SymbolClip& symbol) {
    if (!symbol.live()) return;
    // Goes dead before the pick is announced, so a second click on the same symbol is not counted.
    symbol.disable();
    raise(SoundEvent::BUTTON_CLICKED);
    raise(BonusGameEvent::SYMBOL_CLICKED, {key::symbolIndex = symbol.symbolIndex, key::domain = _domain});
}

void LevelsHolder::startNextLevel(std::string_view gameType) {
    LevelView& finished = currentLevel();
    finished.playFrom("level_done");
    // The finished level was fetched above, since from here on currentLevel() means the next one.
    ++_currentLevelIndex;
    if (gameType == BonusGameModel::GAME_TYPE_SINGLE_SCREEN) startLevel();
    else crossFade(finished, currentLevel());
}

void LevelsHolder::crossFade(LevelView& finished, LevelView& next) {
    // The next level fades in from 1 s to 2 s, and this one fades out beneath it from 2 s to 3 s.
    // The reference stays valid after the removal because _levels still owns the view.
    tween(*this, finished, FADE_TIME).alpha(0).delay(FADE_OUT_DELAY).onComplete([&finished] {
        finished.removeFromParent();
    });

    next.alpha = 0;
    addChild(shared(next));
    // The symbols become live only when the fade is complete, so the new level takes no picks
    // while it is appearing.
    tween(*this, next, FADE_TIME).alpha(1).delay(FADE_IN_DELAY).onComplete([this] { startLevel(); });
}

void LevelsHolder::showWinAnimation(unsigned symbolIndex, std::string_view label) {
    currentLevel().symbol(symbolIndex).showWin(label);
}

void LevelsHolder::showLoseAnimation(unsigned symbolIndex, std::string_view label) {
    currentLevel().symbol(symbolIndex).showLose(label);
}

void LevelsHolder::autoShowLoseAnimation(const BonusGameSymbolVO& symbol, std::string_view label) {
    currentLevel().symbol(symbol.symbolIndex).reveal(symbol.type == BonusGameModel::SYMBOL_TYPE_WIN, label);
}

} // namespace vevizir::bonusgame
