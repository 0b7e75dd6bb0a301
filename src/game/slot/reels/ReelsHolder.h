#pragma once

#include "engine/core/Timer.h"
#include "game/model/slot/ReelModel.h"
#include "game/model/slot/SlotModel.h"
#include "game/slot/reels/Reel.h"

namespace vevizir::slot {

// The five reels. They start together and stop from left to right, in time with the destination's sounds.
class ReelsHolder final : public Sprite {
public:
    static constexpr std::array<double, REEL_COUNT> REEL_X_POS{60, 190, 320, 450, 580};
    static constexpr double REEL_Y_POS = 75;

    void arrangeReels();
    // Fails for a reel without symbols, and for a symbol that the slot data or the package does not know.
    void arrangeSymbols(const SlotModel& slot, const ReelModel& strips, const ClassDomain& domain);
    // The length of the spin sound, and that of the five stop sounds together.
    void setSpinSoundDurations(Millis spin, Millis stops);

    void startSpin();
    // For each reel, the place on its strip that comes to rest in the middle row. No reel stops before these are known.
    void setSpinResults(std::vector<int> stopPositions) { _spinResults = std::move(stopPositions); }
    // Freezes the reels; a result that still arrives stops them as usual.
    void stopAllSpins();

    // The cells of one winning line, from the left.
    void startWildSymbolAnimations(const std::vector<SymbolPosition>& line, const SlotModel& slot);
    void stopWildSymbolAnimations();
    void startBonusSymbolAnimations(const std::vector<SymbolPosition>& cells);
    void startScatterSymbolAnimations(const std::vector<SymbolPosition>& cells);

    // Null while that reel turns, and for a cell outside the window.
    std::shared_ptr<IReelSymbol> symbolAt(SymbolPosition cell) const;

private:
    void onStopTimer();
    void stopSpin(int reelIndex);
    void animateAll(const std::vector<SymbolPosition>& cells, const EventType& completed);

    std::vector<std::shared_ptr<Reel>> _reels;
    Millis _spinSoundDuration{};
    Millis _spinStopDurations{};

    std::vector<int> _spinResults;
    int _spinsCompleted = 0;
    Timer _spinTimer{*this};
    std::vector<std::shared_ptr<IReelSymbol>> _animatedSymbols; // the wilds of the latest line
};

} // namespace vevizir::slot
