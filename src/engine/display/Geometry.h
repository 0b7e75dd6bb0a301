#pragma once

#include <cstdint>

namespace vevizir::inline engine {

struct Point {
    double x = 0;
    double y = 0;
};

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    double right() const { return x + width; }
    double bottom() const { return y + height; }
    Point centre() const { return {x + width / 2, y + height / 2}; }
    bool empty() const { return !(width > 0 && height > 0); }
    bool contains(Point point) const { return point.x >= x && point.x < right() && point.y >= y && point.y < bottom(); }

    // An empty rectangle adds nothing to a union.
    Rect united(const Rect& other) const;
    Rect intersected(const Rect& other) const;
    Rect grown(double margin) const { return {x - margin, y - margin, width + 2 * margin, height + 2 * margin}; }

    bool operator==(const Rect&) const = default;
};

// An affine map: x' = a x + c y + tx, y' = b x + d y + ty.
struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    // Scales, then turns clockwise, then moves.
    static Matrix placement(Point position, double scaleX, double scaleY, double degrees);

    // This map applied after `inner`.
    Matrix operator*(const Matrix& inner) const;
    // Not-a-number throughout for a map that flattens everything, so that no rectangle contains its results.
    Matrix inverted() const;

    Point map(Point point) const { return {a * point.x + c * point.y + tx, b * point.x + d * point.y + ty}; }
    // The upright rectangle round the mapped one.
    Rect map(const Rect& rect) const;

    bool operator==(const Matrix&) const = default;
};

struct Colour {
    std::uint8_t red = 0, green = 0, blue = 0, alpha = 255;

    // From 0xRRGGBB.
    static constexpr Colour rgb(std::uint32_t value, double opacity = 1) {
        return {static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 8),
                static_cast<std::uint8_t>(value), static_cast<std::uint8_t>(opacity * 255)};
    }

    bool operator==(const Colour&) const = default;
};

enum class Blend { normal, add };

} // namespace vevizir::inline engine
