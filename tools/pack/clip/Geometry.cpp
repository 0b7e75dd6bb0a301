/*
 * Reads boxes and transforms from SVG text and does the arithmetic on them. Placement::read
 * gathers the steps of a transform into one cairo matrix and splits that back into move, turn and
 * scale, while Placement::matrix goes the other way. Text that does not fit these forms is refused
 * with a Mistake.
 */
#include "clip/Geometry.h"

#include "Support.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace vevizir::pack {
namespace {

constexpr double RADIANS_PER_DEGREE = std::numbers::pi / 180;
constexpr double SKEW_TOLERANCE = 1e-3;

// Cairo applies a newly added step before those already in the matrix, which is also how SVG
// orders a transform list. `sum.scaleX` gathers the product of the horizontal scales, of which the
// caller uses the sign.
void applyStep(const std::string& step, cairo_matrix_t& matrix, Placement& sum) {
    const auto bracket = std::min(step.find('('), step.size() - 1);
    const auto name = trimmed(replaced(step.substr(0, bracket), ",", ""));
    const auto values = numbersOf(step.substr(bracket + 1));
    const auto count = values.size();
    if (name == "translate" && (count == 1 || count == 2)) {
        cairo_matrix_translate(&matrix, values[0], count == 2 ? values[1] : 0);
    } else if (name == "scale" && (count == 1 || count == 2)) {
        cairo_matrix_scale(&matrix, values.front(), values.back());
        sum.scaleX *= values.front();
    } else if (name == "rotate" && (count == 1 || count == 3)) {
        if (count == 3) cairo_matrix_translate(&matrix, values[1], values[2]);
        cairo_matrix_rotate(&matrix, values[0] * RADIANS_PER_DEGREE);
        if (count == 3) cairo_matrix_translate(&matrix, -values[1], -values[2]);
    } else throw Mistake("a part's transform may translate, scale and rotate, but not \"" + step + ")\"");
}

} // namespace

Box Box::read(std::string_view text) {
    const auto numbers = numbersOf(text);
    if (numbers.size() != 4 || numbers[2] < 0 || numbers[3] < 0)
        throw Mistake("\"" + std::string(text) + "\" is not \"x y width height\"");
    return {numbers[0], numbers[1], numbers[2], numbers[3]};
}

Box Box::intersected(const Box& other) const {
    const double left = std::max(x, other.x);
    const double top = std::max(y, other.y);
    // Boxes that do not meet get a negative size, which empty() reports: the spans 0 to 10 and 20
    // to 25 give 10 - 20 = -10.
    return {left, top, std::min(x + width, other.x + other.width) - left,
            std::min(y + height, other.y + other.height) - top};
}

// After a turn a different corner may be outermost, so all four are moved: a box of 10 by 20 at
// the origin, turned by 90 degrees, spans x from -20 to 0 and y from 0 to 10.
Box Box::transformed(const cairo_matrix_t& matrix) const {
    std::array xs = {x, x + width, x, x + width};
    std::array ys = {y, y, y + height, y + height};
    for (size_t corner = 0; corner < xs.size(); ++corner)
        cairo_matrix_transform_point(&matrix, &xs[corner], &ys[corner]);
    const auto [left, right] = std::ranges::minmax(xs);
    const auto [top, bottom] = std::ranges::minmax(ys);
    return {left, top, right - left, bottom - top};
}

Placement Placement::read(std::string_view transform) {
    Placement placement;
    cairo_matrix_t matrix;
    cairo_matrix_init_identity(&matrix);
    for (const auto& step : split(transform, ")")) applyStep(step, matrix, placement);

    // A mirror stays on the axis that the artist wrote, since keyframes and code go on from these numbers.
    const double sign = placement.scaleX < 0 ? -1 : 1;
    // For "scale(-1 1)" the sign makes xx 1 again, so the rotation is 0 and scaleX -1. Without it
    // the same matrix would read as a half turn with scaleY -1.
    const double angle = std::atan2(sign * matrix.yx, sign * matrix.xx);
    placement.x = matrix.x0;
    placement.y = matrix.y0;
    placement.rotation = angle / RADIANS_PER_DEGREE;
    placement.scaleX = sign * std::hypot(matrix.xx, matrix.yx);
    placement.scaleY = matrix.yy * std::cos(angle) - matrix.xy * std::sin(angle);
    // The second column must stand at right angles to the turned x axis: "rotate(45) scale(2 1)"
    // gives 0 here, "scale(2 1) rotate(45)" about 0.95.
    if (std::abs(matrix.xy * std::cos(angle) + matrix.yy * std::sin(angle)) > SKEW_TOLERANCE)
        throw Mistake("a part's transform must not skew: write rotate before an uneven scale");
    return placement;
}

cairo_matrix_t Placement::matrix() const {
    cairo_matrix_t result;
    cairo_matrix_init_translate(&result, x, y);
    cairo_matrix_rotate(&result, rotation * RADIANS_PER_DEGREE);
    cairo_matrix_scale(&result, scaleX, scaleY);
    return result;
}

} // namespace vevizir::pack
