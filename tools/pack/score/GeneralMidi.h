#pragma once

#include <optional>
#include <string_view>

namespace vevizir::pack {

/// Where an instrument lies in the sound font.
struct Patch {
    int bank = 0;
    int program = 0;
};

/// The instrument or drum kit of this name, such as "muted_trumpet" or "brush_kit".
std::optional<Patch> findInstrument(std::string_view name);

/// The MIDI key of a pitch ("c4", "f#5", "bb2") or of a drum in a kit ("kick").
std::optional<int> findKey(std::string_view name);

} // namespace vevizir::pack
