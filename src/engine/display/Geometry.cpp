/*
 * Does the rectangle and affine-map arithmetic for placing, measuring and hit-testing. `placement`
 * builds a local map, `*` chains it onto an outer one, and `inverted` leads points back. Operands
 * stay unchanged and results are new values.
 */
#include "engine/display/Geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vevizir::inline engine {

Rect Rect::united(const Rect& other) const {
    // Without these checks a default rectangle would drag the union to the origin: with {10, 10,
    // 5, 5} it would give {0, 0, 15, 15}.
    if (other.empty()) return *this;
    if (empty()) return other;
    const double left = std::min(x, other.x);
    const double top = std::min(y, other.y);
    return {left, top, std::max(right(), other.right()) - left, std::max(bottom(), other.bottom()) - top};
}

Rect Rect::intersected(const Rect& other) const {
    const double left = std::max(x, other.x);
    const double top = std::max(y, other.y);
    const Rect common{left, top, std::min(right(), other.right()) - left, std::min(bottom(), other.bottom()) - top};
    return common.empty() ? Rect{} : common;
}

Matrix Matrix::placement(Point position, double scaleX, double scaleY, double degrees) {
    if (degrees == 0) return {scaleX, 0, 0, scaleY, position.x, position.y};
    const double angle = degrees * std::numbers::pi / 180;
    const double cos = std::cos(angle);
    const double sin = std::sin(angle);
    return {cos * scaleX, sin * scaleX, -sin * scaleY, cos * scaleY, position.x, position.y};
}

Matrix Matrix::operator*(const Matrix& inner) const {
    // The inner origin goes through the whole outer map: an inner tx of 3 under scale 2 and tx 10
    // lands at 16.
    const Point origin = map(Point{inner.tx, inner.ty});
    return {a * inner.a + c * inner.b,
            b * inner.a + d * inner.b,
            a * inner.c + c * inner.d,
            b * inner.c + d * inner.d,
            origin.x,
            origin.y};
}

Matrix Matrix::inverted() const {
    const double determinant = a * d - b * c;
    // Not-a-number spreads to all six coefficients, and comparisons with it are false, so
    // `contains` rejects the mapped point.
    const double factor = determinant == 0 ? NAN : 1 / determinant;
    return {d * factor, -b * factor, -c * factor, a * factor, (c * ty - d * tx) * factor, (b * tx - a * ty) * factor};
}

Rect Matrix::map(const Rect& rect) const {
    const Point centre = map(rect.centre());
    // Absolute values keep the size positive when mirrored; a quarter turn makes 4 by 2 into 2 by
    // 4.
    const double width = std::abs(a * rect.width) + std::abs(c * rect.height);
    const double height = std::abs(b * rect.width) + std::abs(d * rect.height);
    return {centre.x - width / 2, centre.y - height / 2, width, height};
}

} // namespace vevizir::inline engine
