/*
 * Plays a symbol's win animation and reports its end, and makes symbols from the package's art.
 * Both ways to an end, the timeline stopping and a deferred call, meet in `finishAnimation`.
 */
#include "game/slot/reels/ReelSymbol.h"

#include "game/slot/PackageClass.h"

namespace vevizir::slot {
namespace {

constexpr unsigned STILL_SYMBOLS = 10;
constexpr unsigned ALL_SYMBOLS = 13;
constexpr std::string_view WIN_LABEL = "win";

std::string artName(unsigned index) {
    if (index <= STILL_SYMBOLS) return fmt::format("reel.ReelSymbol{}", index);
    // Index 11 gives AnimatedReelSymbol1, and 13 gives AnimatedReelSymbol3.
    return fmt::format("reel.AnimatedReelSymbol{}", index - STILL_SYMBOLS);
}

} // namespace

IReelSymbol::IReelSymbol(ClipClass art, unsigned id, unsigned index, std::string symbolType)
    : Clip(std::move(art)), id(id), index(index), symbolType(std::move(symbolType)) {
    listen(*this, DisplayEvent::TIMELINE_STOPPED, [this] { finishAnimation(); });
}

void IReelSymbol::animate(Callback callback) {
    _callback = std::move(callback);
    if (hasLabel(WIN_LABEL)) playFrom(WIN_LABEL);
    else after(0ms, [this] { finishAnimation(); });
}

void IReelSymbol::stopAnimation() {
    // Dropped first, so a stop event from the rewind would find nothing to call.
    _callback = {};
    stopAt(1);
}

void IReelSymbol::finishAnimation() {
    // Emptied before the call, so a callback that starts a new animation keeps the callback it
    // sets.
    if (const Callback callback = std::exchange(_callback, {})) callback();
}

std::shared_ptr<IReelSymbol> createSymbol(unsigned id, unsigned index, std::string symbolType,
                                          const ClassDomain& domain) {
    if (index < 1 || index > ALL_SYMBOLS) fail("no symbol has the art index {}", index);
    // Checks the whole set for each symbol made, so an incomplete package fails at the first one.
    for (unsigned each = 1; each <= ALL_SYMBOLS; ++each) {
        if (!domain.hasClass(packageClassName(artName(each)))) fail("the package lacks {}", artName(each));
    }
    return std::make_shared<IReelSymbol>(packageClip(domain, artName(index)), id, index, std::move(symbolType));
}

} // namespace vevizir::slot
