#pragma once

#include "engine/display/Clip.h"

namespace vevizir::slot {

// One symbol on a reel, drawn by the destination's package.
class IReelSymbol final : public Clip {
public:
    IReelSymbol(ClipClass art, unsigned id, unsigned index, std::string symbolType);

    // Plays the win animation and then calls back; a symbol that has no animation calls back in the next turn.
    void animate(Callback callback = {});
    // Back to rest, without calling back.
    void stopAnimation();

    const unsigned id;    // of its ReelSymbolVO
    const unsigned index; // of its art, 1 to 13
    const std::string symbolType;

private:
    void finishAnimation();

    Callback _callback;
};

// Fails for an index that has no art, and for a package that lacks any of the thirteen symbols.
std::shared_ptr<IReelSymbol> createSymbol(unsigned id, unsigned index, std::string symbolType,
                                          const ClassDomain& domain);

} // namespace vevizir::slot
