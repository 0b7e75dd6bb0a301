/*
 * Paints a text field on a cairo canvas: shrinks the font until the text fits, sets the lines in
 * the field's box, and draws each as shadow, outline and gradient fill, in that order. Measuring
 * uses whatever font the canvas holds at the time, so paintLettering() selects face and size
 * before it wraps, measures or paints anything.
 */
#include "bake/Lettering.h"

#include "Support.h"

#include <glib.h>

#include <algorithm>

namespace vevizir::pack {
namespace {

constexpr double SMALLEST_SIZE = 12;

double channel(Colour colour, int shift) {
    return ((colour >> shift) & 0xFF) / 255.0;
}

void setColour(cairo_t* canvas, Colour colour) {
    // Red sits in the top byte and alpha in the lowest: 0xFF800040 is full red, about half green,
    // no blue, and a quarter opaque.
    cairo_set_source_rgba(canvas, channel(colour, 24), channel(colour, 16), channel(colour, 8), channel(colour, 0));
}

double widthOf(cairo_t* canvas, const TextField& field, const std::string& line) {
    cairo_text_extents_t extents;
    cairo_text_extents(canvas, line.c_str(), &extents);
    // Spacing counts once for each character, the last included, just as trace() advances;
    // counting bytes would make accented text too wide.
    return extents.x_advance + field.letterSpacing * static_cast<double>(g_utf8_strlen(line.c_str(), -1));
}

std::vector<std::string> wrapped(cairo_t* canvas, const TextField& field) {
    std::vector<std::string> lines;
    for (const auto& word : split(field.text)) {
        // Fills each line as far as it goes. A word wider than the field still gets a line of its
        // own, and it is then up to the caller to shrink the font.
        if (lines.empty() || widthOf(canvas, field, lines.back() + " " + word) > field.width) lines.push_back(word);
        else lines.back() += " " + word;
    }
    return lines;
}

void trace(cairo_t* canvas, const TextField& field, const std::string& line, double x, double baseline) {
    cairo_new_path(canvas);
    cairo_move_to(canvas, x, baseline);
    for (const char* letter = line.c_str(); *letter; letter = g_utf8_next_char(letter)) {
        // Goes letter by letter because cairo adds no spacing itself. Each call leaves the current
        // point after the letter, so the move below adds only the gap.
        cairo_text_path(canvas, std::string(letter, static_cast<const char*>(g_utf8_next_char(letter))).c_str());
        cairo_rel_move_to(canvas, field.letterSpacing, 0);
    }
}

void paintLine(cairo_t* canvas, const TextField& field, const std::string& line, double baseline, double size) {
    // With a field 200 wide and a line of 120, an anchor of 0 adds nothing, 0.5 adds 40 and 1 adds
    // 80.
    const double x = field.left + field.anchor * (field.width - widthOf(canvas, field, line));
    cairo_set_line_join(canvas, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(canvas, field.outlineWidth);
    if (const auto shadow = field.shadow) {
        trace(canvas, field, line, x + shadow->dx, baseline + shadow->dy);
        setColour(canvas, shadow->colour);
        cairo_stroke_preserve(canvas);
        cairo_fill(canvas);
    }
    // The fill above used up the shadow's path, so the line is traced anew. The outline goes
    // first, and the fill then covers its inner half.
    trace(canvas, field, line, x, baseline);
    setColour(canvas, field.outlineColour);
    cairo_stroke_preserve(canvas);

    // Runs from one font size above the baseline down to it; letters that hang lower keep the last
    // colour. Without a gradient both stops are the same.
    cairo_pattern_t* fade = cairo_pattern_create_linear(0, baseline - size, 0, baseline);
    for (const auto& [offset, colour] : {std::pair(0, field.colour), {1, field.gradient.value_or(field.colour)}})
        cairo_pattern_add_color_stop_rgba(fade, offset, channel(colour, 24), channel(colour, 16), channel(colour, 8),
                                          channel(colour, 0));
    cairo_set_source(canvas, fade);
    cairo_fill(canvas);
    cairo_pattern_destroy(fade);
}

} // namespace

void paintLettering(cairo_t* canvas, const TextField& field) {
    cairo_select_font_face(canvas, field.family.c_str(), CAIRO_FONT_SLANT_NORMAL,
                           field.bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    const auto fits = [&](const std::string& line) { return widthOf(canvas, field, line) <= field.width; };
    double size = field.size;
    std::vector<std::string> lines;
    for (;; --size) {
        cairo_set_font_size(canvas, size);
        lines = field.lines > 1 ? wrapped(canvas, field) : std::vector{field.text};
        // Text that never fits is still drawn, at the first size that is 12 or less: from 12.5
        // that is 11.5.
        if (size <= SMALLEST_SIZE || (std::ssize(lines) <= field.lines && std::ranges::all_of(lines, fits))) break;
    }

    const double pitch = size * field.lineHeight;
    // The height that shrinking or missing lines leave free. One line of size 40 shrunk to 30, at
    // line height 1, leaves 10 and so moves down by 5.
    const double spare = field.lines * field.size * field.lineHeight - static_cast<double>(lines.size()) * pitch;
    double baseline = field.top + size + (field.middle || field.lines == 1 ? spare / 2 : 0);
    for (const auto& line : lines) {
        paintLine(canvas, field, line, baseline, size);
        baseline += pitch;
    }
}

} // namespace vevizir::pack
