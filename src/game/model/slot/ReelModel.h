#pragma once

#include <array>
#include <optional>
#include <vector>

namespace vevizir::inline model {

inline constexpr int REEL_COUNT = 5;

// One symbol on a reel's strip.
struct ReelCell {
    unsigned id = 0;    // of its ReelSymbolVO
    unsigned index = 0; // of its art, 1 to 13
};

// One cell a reel, from the left; none where that reel has no symbol at this height.
using ReelRow = std::array<std::optional<ReelCell>, REEL_COUNT>;

// The strips of the five reels, which stay the same for a whole visit.
struct ReelModel {
    std::vector<ReelRow> reelValues; // the lowest row first

    // One reel's symbols, the lowest first, without the empty places.
    std::vector<ReelCell> strip(int reelIndex) const {
        std::vector<ReelCell> cells;
        for (const ReelRow& row : reelValues) {
            if (const auto& cell = row.at(reelIndex)) cells.push_back(*cell);
        }
        return cells;
    }
};

} // namespace vevizir::inline model
