#pragma once

#include "svg/Xml.h"

#include <cstdint>
#include <optional>

namespace vevizir::pack {

// 0xRRGGBBAA.
using Colour = std::uint32_t;

// A <text> that code can write, as its attributes and those around it describe it.
struct TextField {
    struct Shadow {
        double dx, dy, blur;
        Colour colour;
    };

    explicit TextField(Element element);

    std::string text;
    std::string family;
    bool bold = false;
    double size = 0;
    double letterSpacing = 0;
    double left = 0, top = 0, width = 0;
    double anchor = 0; // 0 is left, 0.5 centred, 1 right
    int lines = 1;
    double lineHeight = 0; // in font sizes
    bool middle = false;
    bool input = false;
    Colour colour = 0;
    std::optional<Colour> gradient;
    Colour outlineColour = 0;
    double outlineWidth = 0; // half of it shows
    std::optional<Shadow> shadow;
};

} // namespace vevizir::pack
