/*
 * Hands drawing state down by value, so that a child's changes don't reach its siblings, and
 * appends items to the one shared list.
 */
#include "engine/display/DrawList.h"

namespace vevizir::inline engine {

Canvas Canvas::transformed(const Matrix& inner) const {
    Canvas result = *this;
    result.matrix = matrix * inner;
    return result;
}

Canvas Canvas::clipped(const Rect& area) const {
    Canvas result = *this;
    result.clip = clip ? clip->intersected(matrix.map(area)) : matrix.map(area);
    return result;
}

void Canvas::add(const std::shared_ptr<const Image>& image, const Rect& area, Colour colour) const {
    const Rect placed = matrix.map(area);
    // Both rectangles have been through the matrix, so they compare directly; merely touching the
    // clip adds no item.
    if (clip ? clip->intersected(placed).empty() : placed.empty()) return;
    list->push_back({image, area, colour, matrix, alpha, blend, clip});
}

} // namespace vevizir::inline engine
