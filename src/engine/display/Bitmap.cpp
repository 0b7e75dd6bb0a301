/*
 * Draws an image, a filled rectangle, or a list of draw items recorded from another object. The
 * recording is made once, in the constructor, and replayed on each canvas given later without
 * asking the source again.
 */
#include "engine/display/Bitmap.h"

#include "engine/core/Failure.h"
#include "engine/display/TextField.h"

#include <algorithm>

namespace vevizir::inline engine {

Bitmap::Bitmap(std::shared_ptr<const Image> image) : _image(std::move(image)) {
    // Checks the member, since the parameter has been moved from.
    require(_image, "the bitmap's image");
}

void Shape::drawContent(const Canvas& canvas) const {
    if (colour.alpha > 0) canvas.fill(area, colour);
}

Snapshot::Snapshot(const DisplayObject& source) : _bounds(source.localBounds()) {
    source.drawContent(Canvas{&_items});
    if (const auto* field = dynamic_cast<const TextField*>(&source)) _text = field->text();
}

void Snapshot::drawContent(const Canvas& canvas) const {
    for (const DrawItem& item : _items) {
        // The clip is applied before the item's matrix, so it is in the snapshot's coordinates.
        Canvas inner = (item.clip ? canvas.clipped(*item.clip) : canvas).transformed(item.matrix);
        // Alphas multiply: 0.5 on a canvas of 0.5 gives 0.25.
        inner.alpha *= item.alpha;
        if (item.blend != Blend::normal) inner.blend = item.blend;
        if (item.image) inner.draw(item.image);
        else inner.fill(item.area, item.colour);
    }
}

bool Snapshot::covers(Point local) const {
    return std::ranges::any_of(_items,
                               [&](const DrawItem& item) { return item.matrix.map(item.area).contains(local); });
}

} // namespace vevizir::inline engine
