/*
 * Places everything in the window from one number, `_stripY`. A spin tweens that number and the
 * stills are drawn from it; stopping sets it directly and adds symbols of the reel's own.
 * `setStrip` has to come before any spin or stop.
 */
#include "game/slot/reels/Reel.h"

#include "engine/display/DrawList.h"

#include <cmath>

namespace vevizir::slot {
namespace {

constexpr double WIND_UP_DISTANCE = 60;
constexpr Millis WIND_UP_TIME = 0.2s;

} // namespace

void Reel::setStrip(Strip strip) {
    if (strip.empty()) fail("a reel has no symbols");
    _strip = std::move(strip);
    mask = Rect{0, 0, _strip.front()->width(), PAGE_HEIGHT};
    fixedBounds = mask;
    stopAt(1);
}

void Reel::spin(double distance, Millis lap) {
    _resting.clear();
    removeAllChildren();

    // Taken before the wind-up: from 380 the strip backs up to 320, and a lap of 1000 still ends
    // at 1380.
    const double lapEnd = _stripY + distance;
    halt();
    _motion = tween(*this, WIND_UP_TIME).value(_stripY, _stripY - WIND_UP_DISTANCE).ease(Ease::linear);
    _motion.onComplete(
        [this, lapEnd, lap] { _motion = tween(*this, lap).value(_stripY, lapEnd).ease(Ease::sineInOut).endless(); });
}

void Reel::stopAt(int place) {
    halt();
    _resting.clear();
    removeAllChildren();

    const int bottom = place - 1;
    // Place 0 gives bottom -1 and 250, so the strip's last symbol fills the bottom row.
    _stripY = PAGE_HEIGHT + SYMBOL_HEIGHT * bottom;
    for (int row = 0; row < ROWS; ++row) {
        const IReelSymbol& still = stillAt(bottom + row);
        _resting.push_back(add<IReelSymbol>(still.clipClass(), still.id, still.index, still.symbolType));
        _resting.back()->y = topOf(bottom + row);
    }
}

std::shared_ptr<IReelSymbol> Reel::symbolInRow(int row) const {
    return row >= 0 && row < std::ssize(_resting) ? _resting[row] : nullptr;
}

void Reel::drawContent(const Canvas& canvas) const {
    if (!_resting.empty() || _strip.empty()) return Sprite::drawContent(canvas);

    // Rounds down, not toward zero: wound up to 320, -60 / 130 has to give -1, or the bottom would
    // stay bare.
    const int lowestInView = static_cast<int>(std::floor((_stripY - PAGE_HEIGHT) / SYMBOL_HEIGHT));
    for (int place = lowestInView; topOf(place) > -SYMBOL_HEIGHT; ++place) {
        stillAt(place).draw(canvas.transformed({.ty = topOf(place)}));
    }
}

// The strip repeats in both directions.
const IReelSymbol& Reel::stillAt(int place) const {
    const auto length = std::ssize(_strip);
    // The remainder keeps the sign of `place`: with 20 symbols, place -1 gives -1, then 19.
    return *_strip[(place % length + length) % length];
}

double Reel::topOf(int place) const {
    return _stripY + SYMBOL_GAP - SYMBOL_HEIGHT * (place + 1);
}

} // namespace vevizir::slot
