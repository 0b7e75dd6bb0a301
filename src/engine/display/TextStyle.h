#pragma once

#include "engine/display/Geometry.h"

#include <optional>
#include <string>

namespace vevizir::inline engine {

enum class TextAlign { left, centre, right };

// A drop shadow, or without an offset a glow. In stage pixels.
struct TextShadow {
    double dx = 0;
    double dy = 0;
    double blur = 0;
    Colour colour;

    bool operator==(const TextShadow&) const = default;
};

struct TextStyle {
    std::string family = "Lato";
    bool bold = false;
    double size = 16;
    double letterSpacing = 0;
    double lineHeight = 1.2; // between baselines, in font sizes
    TextAlign align = TextAlign::left;
    Colour colour;
    std::optional<Colour> gradient; // the colour at the letters' foot
    double outlineWidth = 0;        // of a stroke along the letters' edge: half of it shows
    Colour outlineColour;
    std::optional<TextShadow> shadow;

    bool operator==(const TextStyle&) const = default;
};

} // namespace vevizir::inline engine
