#pragma once

#include "engine/tween/Tween.h"
#include "game/slot/reels/ReelSymbol.h"

namespace vevizir::slot {

// The window on one endless strip of symbols; its origin is its top left corner. At rest it holds three symbols of its
// own, which can animate. While it turns it holds none, and draws the strip's stills as they pass.
class Reel final : public Sprite {
public:
    static constexpr double PAGE_HEIGHT = 380;
    static constexpr double SYMBOL_HEIGHT = 130; // from one symbol to the next
    static constexpr double SYMBOL_GAP = 8;      // the part of that which is not drawn
    static constexpr int ROWS = 3;

    // A still of each symbol, the lowest first. Equal symbols may share one.
    using Strip = std::vector<std::shared_ptr<const IReelSymbol>>;

    // Shows the strip's first three symbols. Fails for an empty strip.
    void setStrip(Strip strip);
    double stripHeight() const { return SYMBOL_HEIGHT * static_cast<double>(_strip.size()) - SYMBOL_GAP; }

    // Winds up, then runs `distance` downward in every `lap` until it is told otherwise.
    void spin(double distance, Millis lap);
    // Stands still between symbols.
    void halt() { _motion.kill(); }
    // Comes to rest at once, with that place of the strip in the middle row.
    void stopAt(int place);

    // Rows count from the bottom. Null while the reel turns, and for a row outside the window.
    std::shared_ptr<IReelSymbol> symbolInRow(int row) const;

    void drawContent(const Canvas& canvas) const override;

private:
    const IReelSymbol& stillAt(int place) const;
    double topOf(int place) const;

    Strip _strip;
    double _stripY = 0; // the foot of the strip's first symbol
    Tween _motion;
    std::vector<std::shared_ptr<IReelSymbol>> _resting; // the bottom row first
};

} // namespace vevizir::slot
