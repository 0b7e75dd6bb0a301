/*
 * Draws a layer's SVG markup into ARGB pixels through librsvg. Document wraps the markup in an SVG
 * that shows one region of the layer, measured in baked pixels. rasterise() measures the ink with
 * one Document, renders a region around it with another, repeats with a wider one while the
 * drawing comes too near the edge, and crops the result. rasteriseUncropped() renders the whole
 * limit in one pass. Errors from librsvg and oversized surfaces both end in a Mistake.
 */
#include "bake/Raster.h"

#include <fmt/format.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>

namespace vevizir::pack {
namespace {

constexpr int MAX_SIDE = 4096; // the most that the game accepts

// In baked pixels. librsvg measures shapes without their filters, and its time goes with the area drawn: so a layer is
// drawn with a small margin first, and with a wider one if it turns out to need it.
constexpr int PLAIN_MARGIN = 4;
constexpr int FILTER_MARGIN = 48;
// Plain layers thus try 4, 16, 64 and so on, filtered ones 48, 192, 768 and so on.
constexpr int MARGIN_GROWTH = 4;

// A region of a layer, in baked pixels, as librsvg holds it.
class Document {
public:
    Document(const Layer& layer, const Box& region) : _region(region), _viewport{0, 0, region.width, region.height} {
        // The shift is in baked pixels because it applies after the scale: at density 2, with the
        // region starting at 100, a point at 60 lands on 60 * 2 - 100 = 20.
        const auto text = fmt::format(R"x(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}">)x"
                                      R"x(<g font-family="Lato" transform="translate({} {}) scale({})">{}</g></svg>)x",
                                      region.width, region.height, -region.x, -region.y, layer.density, layer.markup);
        GError* error = nullptr;
        _handle.reset(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error));
        check(error);
    }

    Box ink() const {
        RsvgRectangle ink{};
        GError* error = nullptr;
        rsvg_handle_get_geometry_for_layer(_handle.get(), nullptr, &_viewport, &ink, nullptr, &error);
        check(error);
        // Adding the region's origin back makes the result independent of the region, which is why
        // measuring with a tiny one works.
        return {_region.x + ink.x, _region.y + ink.y, ink.width, ink.height};
    }

    Surface render() const {
        // The casts cut off fractions, so callers must pass a region with whole sides.
        auto surface = newSurface(static_cast<int>(_region.width), static_cast<int>(_region.height));
        GError* error = nullptr;
        rsvg_handle_render_document(_handle.get(), canvasOn(surface).get(), &_viewport, &error);
        check(error);
        cairo_surface_flush(surface.get());
        return surface;
    }

private:
    static void check(GError* error) {
        if (!error) return;
        // Copied first, since freeing the error frees its message too.
        const std::string message = error->message;
        g_error_free(error);
        throw Mistake(message);
    }

    Box _region;
    RsvgRectangle _viewport;
    std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> _handle{nullptr, g_object_unref};
};

// Rounds outwards so that no partly covered pixel is lost: 1.3 with width 2.4 ends at 3.7, and
// becomes 1 with width 3.
Box onWholePixels(const Box& box) {
    const double left = std::floor(box.x);
    const double top = std::floor(box.y);
    return {left, top, std::ceil(box.x + box.width) - left, std::ceil(box.y + box.height) - top};
}

// Right and bottom lie one past the last drawn pixel. If nothing is drawn they stay 0 and the
// sides come out negative, so callers ask empty() before they use the box.
Box drawnPixels(cairo_surface_t* surface) {
    const int width = cairo_image_surface_get_width(surface);
    const int height = cairo_image_surface_get_height(surface);
    const auto* pixels = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface));
    int left = width, top = height, right = 0, bottom = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // Colours are multiplied by alpha, so a fully transparent pixel is 0 as a whole.
            if (pixels[y * width + x] == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x + 1);
            top = std::min(top, y);
            bottom = y + 1;
        }
    return {double(left), double(top), double(right - left), double(bottom - top)};
}

// The inner box lies inside when cutting it to the outer one takes nothing off its size.
bool contains(const Box& outer, const Box& inner) {
    const Box shared = outer.intersected(inner);
    return shared.width == inner.width && shared.height == inner.height;
}

} // namespace

Surface newSurface(int width, int height) {
    // Rendered regions and cropped results both come through here, so a region that is too large
    // is refused even if its crop would fit.
    if (width > MAX_SIDE || height > MAX_SIDE)
        throw Mistake(fmt::format("it bakes to {} by {} pixels; the most is {}", width, height, MAX_SIDE));
    return {cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy};
}

Canvas canvasOn(const Surface& surface) {
    return {cairo_create(surface.get()), cairo_destroy};
}

Surface rasteriseUncropped(const Layer& layer) {
    const auto& [x, y, width, height] = layer.limit;
    const double density = layer.density;
    // Only the sides are rounded up, for the sake of the casts in render(): 100.3 units at density
    // 2 are 200.6 pixels and become 201.
    auto surface =
        Document(layer, {x * density, y * density, std::ceil(width * density), std::ceil(height * density)}).render();
    if (drawnPixels(surface.get()).empty()) throw Mistake("the drawing bakes to nothing");
    return surface;
}

std::optional<Raster> rasterise(const Layer& layer) {
    const Box limit = onWholePixels(layer.limit.transformed(Placement{0, 0, layer.density, layer.density}.matrix()));
    if (limit.empty()) return std::nullopt;
    // Measuring ignores the region, but would run every filter over all of it.
    const Box ink = Document(layer, {0, 0, 1, 1}).ink();
    // A plain text search that decides no more than the first margin. A filter set in another way,
    // as in a style, starts from the small one and relies on the loop.
    const bool filtered = layer.markup.find("filter=") != std::string::npos;

    for (int margin = filtered ? FILTER_MARGIN : PLAIN_MARGIN;; margin *= MARGIN_GROWTH) {
        const Box region = onWholePixels(ink.grown(margin)).intersected(limit);
        if (region.empty()) return std::nullopt;
        const auto whole = Document(layer, region).render();
        Box drawn = drawnPixels(whole.get());
        if (drawn.empty()) return std::nullopt;
        // From here on `drawn` counts from the layer's origin, like `region` and `limit`.
        drawn.x += region.x;
        drawn.y += region.y;
        // Ink in the outermost row or column may go on beyond it, so a free pixel is wanted on
        // every side, except where the limit cuts the drawing anyway. The loop ends because the
        // region grows until it fills the limit, if not before.
        if (!contains(region, drawn.grown(1).intersected(limit))) continue;

        auto cropped = newSurface(static_cast<int>(drawn.width), static_cast<int>(drawn.height));
        const auto canvas = canvasOn(cropped);
        // Moves the first drawn pixel to the corner: a region at 90 with ink from 94 is painted at
        // -4.
        cairo_set_source_surface(canvas.get(), whole.get(), region.x - drawn.x, region.y - drawn.y);
        cairo_paint(canvas.get());
        return Raster{std::move(cropped), static_cast<int>(drawn.x), static_cast<int>(drawn.y)};
    }
}

} // namespace vevizir::pack
