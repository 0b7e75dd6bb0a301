#pragma once

#include "Score.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace vevizir::pack {

/// Finds the file that an `include` line names, given that name and the file in which the line stands. It may return
/// nothing, or a path that does not exist, for a file that is missing.
using IncludeResolver = std::function<std::optional<std::filesystem::path>(const std::string& name,
                                                                           const std::filesystem::path& includingFile)>;

/// Reads a score (see docs/sound.md) and what it includes. Throws ScoreError.
Score readScore(const std::filesystem::path& file, const IncludeResolver& resolveInclude);

/// A finished sound.
struct BakedSound {
    std::string ogg; ///< the bytes of an Ogg Vorbis file, 44.1 kHz stereo
    int lengthMs = 0;
};

/// Plays a score on the General MIDI instruments and encodes it. The same score always gives the same bytes, and any
/// number of threads may bake at once. Throws ScoreError, also for a result that is silent, clips or clicks at its
/// seam.
BakedSound bakeScore(const Score& score);

} // namespace vevizir::pack
