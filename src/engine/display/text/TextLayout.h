#pragma once

#include "engine/display/Image.h"
#include "engine/display/TextStyle.h"
#include "engine/display/text/RichText.h"

namespace vevizir::inline engine {

class Font;

// The room that a text has.
struct TextBox {
    double width = 0;    // 0: as wide as the text
    int lines = 1;       // more than one wraps; 0 wraps and grows without end
    bool middle = false; // centres the lines vertically
    // Too long a text shrinks, down to MIN_SIZE, and then ends in an ellipsis. Otherwise its end is what shows.
    bool shrinks = true;

    static constexpr double MIN_SIZE = 12;
};

struct PlacedGlyph {
    char32_t code;
    std::shared_ptr<Font> font;
    double size;
    std::optional<Colour> colour;
    Point pen; // on the baseline
};

// A text set in its box, in stage pixels from the box's top left corner.
struct TextLayout {
    std::vector<PlacedGlyph> glyphs;
    Rect extent; // of the lines
    int lineCount = 0;
    Point end; // the pen after the last character
};

// From the first line's top to the last one's foot.
double heightOfLines(const TextStyle& style, int lines);

TextLayout layOut(const RichText& text, const TextStyle& style, const TextBox& box);

// The lettering with its outline and shadow; null for a text without ink.
std::shared_ptr<const Image> makeTextImage(const TextLayout& layout, const TextStyle& style);

} // namespace vevizir::inline engine
