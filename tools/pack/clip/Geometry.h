#pragma once

#include <cairo.h>

#include <string_view>

namespace vevizir::pack {

struct Box {
    double x = 0, y = 0, width = 0, height = 0;

    // From "x y width height".
    static Box read(std::string_view text);

    bool empty() const { return width <= 0 || height <= 0; }
    Box grown(double margin) const { return {x - margin, y - margin, width + 2 * margin, height + 2 * margin}; }
    Box intersected(const Box& other) const;

    // The upright box around this one after the transform.
    Box transformed(const cairo_matrix_t& matrix) const;
};

// Scales, then turns by degrees, then moves.
struct Placement {
    double x = 0, y = 0, scaleX = 1, scaleY = 1, rotation = 0;

    // From an SVG transform, which must not skew.
    static Placement read(std::string_view transform);

    cairo_matrix_t matrix() const;
};

} // namespace vevizir::pack
