#pragma once

#include "Audio.h"
#include "Score.h"

namespace vevizir::pack {

/// Plays the tracks of a score for this many frames, at no particular level. Throws ScoreError.
Samples synthesize(const Score& score, std::size_t frames);

} // namespace vevizir::pack
