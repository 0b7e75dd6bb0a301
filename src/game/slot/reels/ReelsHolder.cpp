/*
 * Runs the reels through a spin and animates the symbols that rest on them. `startSpin` sets the
 * reels going and starts a timer; once `_spinResults` is filled, each tick stops one reel, and the
 * last stop raises the completion event. Reels, strips and sound lengths have to be set up before
 * a spin, in that order for the first two.
 */
#include "game/slot/reels/ReelsHolder.h"

#include "game/event/SlotEvent.h"
#include "game/event/SoundEvent.h"

#include <map>

namespace vevizir::slot {
namespace {

constexpr std::array<EventType, REEL_COUNT> STOP_SOUNDS{
    SoundEvent::SLOT_PLAY_REEL_1_STOP, SoundEvent::SLOT_PLAY_REEL_2_STOP, SoundEvent::SLOT_PLAY_REEL_3_STOP,
    SoundEvent::SLOT_PLAY_REEL_4_STOP, SoundEvent::SLOT_PLAY_REEL_5_STOP};

// Every reel runs this many of the tallest strip while the spin sound plays once.
constexpr double STRIPS_PER_LAP = 1.5;
// In shares of the stop sounds' summed length: how long before the spin sound ends the first reel stops, and the time
// from one stop to the next.
constexpr double FIRST_STOP_LEAD = 0.6;
constexpr double STOP_INTERVAL = 0.1;

} // namespace

void ReelsHolder::arrangeReels() {
    for (const double reelX : REEL_X_POS) {
        _reels.push_back(add<Reel>());
        _reels.back()->moveTo(reelX, REEL_Y_POS);
    }
}

void ReelsHolder::arrangeSymbols(const SlotModel& slot, const ReelModel& strips, const ClassDomain& domain) {
    std::map<std::pair<unsigned, unsigned>, std::shared_ptr<const IReelSymbol>> stills;
    for (int reelIndex = 0; reelIndex < REEL_COUNT; ++reelIndex) {
        Reel::Strip strip;
        for (const ReelCell& cell : strips.strip(reelIndex)) {
            // Cells with the same id and art share one still across the reels, so the symbol is
            // looked up and made once for each such pair.
            auto& still = stills[{cell.id, cell.index}];
            if (!still) {
                const auto values = slot.getReelSymbolById(cell.id);
                if (!values) fail("the slot has no symbol with the id {}", cell.id);
                still = createSymbol(cell.id, cell.index, values->symbolType, domain);
            }
            strip.push_back(still);
        }
        _reels.at(reelIndex)->setStrip(std::move(strip));
    }
}

void ReelsHolder::setSpinSoundDurations(Millis spin, Millis stops) {
    _spinSoundDuration = spin;
    _spinStopDurations = stops;
}

void ReelsHolder::startSpin() {
    // Comes first because `Reel::spin` drops the resting symbols.
    stopWildSymbolAnimations();
    // An old result left here would stop the reels at the previous places from the first tick on.
    _spinResults.clear();
    _spinsCompleted = 0;

    double tallestStrip = 0;
    for (const auto& reel : _reels) tallestStrip = std::max(tallestStrip, reel->stripHeight());
    // One distance for all reels gives them one speed. With 30 symbols the tallest strip is 130 *
    // 30 - 8 = 3892 high, and a lap is 5838.
    for (const auto& reel : _reels) reel->spin(STRIPS_PER_LAP * tallestStrip, _spinSoundDuration);
    // With a spin sound of 4 s and stop sounds of 2 s in sum, the ticks come at 2.8, 3.0, 3.2, 3.4
    // and 3.6 s, one for each reel if the result is there by the first.
    _spinTimer.start(_spinSoundDuration - FIRST_STOP_LEAD * _spinStopDurations, [this] { onStopTimer(); });
}

// Until the result is known, each tick only waits for the next.
void ReelsHolder::onStopTimer() {
    // Tested before `stopSpin` raises the count: after the fourth stop it would be 4, and the
    // fifth reel would get no tick.
    if (_spinsCompleted < REEL_COUNT - 1) {
        _spinTimer.start(STOP_INTERVAL * _spinStopDurations, [this] { onStopTimer(); });
    }
    if (!_spinResults.empty()) stopSpin(_spinsCompleted);
}

void ReelsHolder::stopSpin(int reelIndex) {
    raise(STOP_SOUNDS.at(reelIndex));
    _reels.at(reelIndex)->stopAt(_spinResults.at(reelIndex));
    if (++_spinsCompleted == REEL_COUNT) raise(SlotEvent::SPIN_COMPLETED);
}

void ReelsHolder::stopAllSpins() {
    for (const auto& reel : _reels) reel->halt();
}

void ReelsHolder::startWildSymbolAnimations(const std::vector<SymbolPosition>& line, const SlotModel& slot) {
    _animatedSymbols.clear();
    for (int reelIndex = 0; reelIndex < std::ssize(line); ++reelIndex) {
        // The place in the list is taken as the reel; only the row comes from the cell.
        const auto symbol = symbolAt({reelIndex, line[reelIndex].lineIndex});
        const auto values = symbol ? slot.getReelSymbolById(symbol->id) : nullptr;
        if (!values || !values->isWild()) continue;
        symbol->animate();
        _animatedSymbols.push_back(symbol);
    }
    if (!_animatedSymbols.empty()) raise(SoundEvent::SLOT_PLAY_WILD_WIN);
}

void ReelsHolder::stopWildSymbolAnimations() {
    for (const auto& symbol : std::exchange(_animatedSymbols, {})) symbol->stopAnimation();
}

void ReelsHolder::startBonusSymbolAnimations(const std::vector<SymbolPosition>& cells) {
    animateAll(cells, SlotEvent::BONUS_SYMBOL_ANIMATIONS_COMPLETED);
}

void ReelsHolder::startScatterSymbolAnimations(const std::vector<SymbolPosition>& cells) {
    animateAll(cells, SlotEvent::SCATTER_SYMBOL_ANIMATIONS_COMPLETED);
}

// The outcome of the spin waits for `completed`, so it comes even when no cell shows a symbol.
void ReelsHolder::animateAll(const std::vector<SymbolPosition>& cells, const EventType& completed) {
    std::shared_ptr<IReelSymbol> last;
    for (const SymbolPosition cell : cells) {
        if (const auto symbol = symbolAt(cell)) {
            symbol->animate();
            last = symbol;
        }
    }
    const Callback report = [self = OwnerRef(*this), this, completed] { self.call([&] { raise(completed); }); };
    // Starts the last symbol again, now with the callback, so `completed` is raised once, when
    // that symbol ends, whether or not others still play.
    if (last) last->animate(report);
    else after(0ms, report);
}

std::shared_ptr<IReelSymbol> ReelsHolder::symbolAt(SymbolPosition cell) const {
    if (cell.reelIndex < 0 || cell.reelIndex >= std::ssize(_reels)) return nullptr;
    return _reels[cell.reelIndex]->symbolInRow(cell.lineIndex);
}

} // namespace vevizir::slot
