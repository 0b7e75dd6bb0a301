#pragma once

#include "engine/display/Clip.h"
#include "game/kit/FilterApplicator.h"

namespace vevizir::bonusgame {

// One thing to pick. It shows what it is told to; its level's holder decides when it is live.
class SymbolClip final : public Clip {
public:
    SymbolClip(ClipClass clipClass, unsigned symbolIndex);

    // Whether it answers the pointer.
    bool live() const { return _live; }
    void enable();
    void disable();

    // The labels are HTML.
    void showWin(std::string_view label);
    void showLose(std::string_view label);
    // Shows what it held, dimmed, unless it is open already.
    void reveal(bool heldPrize, std::string_view label);

    const unsigned symbolIndex;

private:
    bool _live = false;
    Clip& _prize = part("prizeMc");
    Clip& _noPrize = part("noPrizeMc");
    FilteredText _prizeLabel{_prize.field("labelMc/labeltxt")};
    FilteredText _noPrizeLabel{_noPrize.field("labelMc/labeltxt")};
};

// The screen of one level, with its symbols "symbol1", "symbol2" and so on.
class LevelView final : public Clip {
public:
    LevelView(ClipClass clipClass, std::string_view gameType);

    const std::vector<SymbolClip*>& symbols() const { return _symbols; }
    // Fails when the art has no such symbol.
    SymbolClip& symbol(unsigned symbolIndex) const;

    // Plays the level's entrance and makes its symbols live.
    void start();
    void disableSymbols();

private:
    std::vector<SymbolClip*> _symbols;
};

} // namespace vevizir::bonusgame
