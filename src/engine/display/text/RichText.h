#pragma once

#include "engine/display/Geometry.h"

#include <optional>
#include <string_view>
#include <vector>

namespace vevizir::inline engine {

// A character, with whatever it has in place of its field's style.
struct RichCharacter {
    char32_t code = 0;
    std::optional<Colour> colour;
    std::optional<double> size;
    bool bold = false;
};

using RichText = std::vector<RichCharacter>;

RichText plainText(std::string_view text);

// Knows <font color size>, <b>, <br> and entities. Unknown tags are dropped; a bare "&" or "<" stands for itself.
RichText parseHtml(std::string_view html);

} // namespace vevizir::inline engine
