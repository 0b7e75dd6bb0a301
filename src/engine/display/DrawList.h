#pragma once

#include "engine/display/Image.h"

#include <optional>

namespace vevizir::inline engine {

// An image, or without one a filled rectangle, as it lands on the stage.
struct DrawItem {
    std::shared_ptr<const Image> image;
    Rect area;
    Colour colour;
    Matrix matrix;
    double alpha = 1;
    Blend blend = Blend::normal;
    std::optional<Rect> clip;
};

// One frame, from the back to the front.
using DrawList = std::vector<DrawItem>;

// What an object inherits from its ancestors while it adds itself to a draw list.
struct Canvas {
    void draw(const std::shared_ptr<const Image>& image) const { add(image, image->area(), {}); }
    void fill(const Rect& area, Colour colour) const { add(nullptr, area, colour); }

    Canvas transformed(const Matrix& inner) const;
    Canvas clipped(const Rect& area) const;

    DrawList* list = nullptr;
    Matrix matrix;
    double alpha = 1;
    Blend blend = Blend::normal;
    std::optional<Rect> clip;

private:
    void add(const std::shared_ptr<const Image>& image, const Rect& area, Colour colour) const;
};

} // namespace vevizir::inline engine
