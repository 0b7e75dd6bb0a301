#pragma once

#include "Support.h"

#include <array>

namespace vevizir::pack {

struct Font {
    const char* family;
    bool bold;
    const char* file; // where Debian installs it
};

inline constexpr std::array FONTS = {
    Font{"League Spartan", true, "/usr/share/fonts/opentype/league-spartan/LeagueSpartan-Bold.otf"},
    Font{"Lato", false, "/usr/share/fonts/truetype/lato/Lato-Regular.ttf"},
    Font{"Lato", true, "/usr/share/fonts/truetype/lato/Lato-Bold.ttf"},
    Font{"Lobster Two", true, "/usr/share/fonts/opentype/lobster/lobster.otf"},
};

// The first family of a font-family list, which must be one of the game's: librsvg would silently draw another.
inline std::string knownFontFamily(std::string_view list) {
    const auto families = split(list, ",'\"");
    for (const auto& font : FONTS)
        if (!families.empty() && families.front() == font.family) return font.family;
    throw Mistake("unknown font \"" + std::string(list) + "\"");
}

} // namespace vevizir::pack
