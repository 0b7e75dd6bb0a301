/*
 * Makes an image of laid-out text that can be drawn at whatever size is requested. Creating it
 * only works out an area with room for overhanging ink, outline and shadow; the letters are
 * painted anew for each rasterization. That paints all outlines, then all fills, resamples the
 * result if its size differs from the requested one, and lays the shadow beneath. Pixels hold
 * alpha in the top byte and colours not multiplied by it, which packing and blending both rely on.
 */
#include "engine/display/text/Font.h"
#include "engine/display/text/TextLayout.h"

#include <algorithm>
#include <cmath>

namespace vevizir::inline engine {
namespace {

// How far a glyph's ink may reach beyond its line, in font sizes.
constexpr double OVERHANG = 0.2;
// Where the gradient starts above the baseline, in font sizes.
constexpr double CAPITAL_HEIGHT = 0.7;

std::uint32_t pack(Colour colour, unsigned alpha) {
    return alpha << 24 | colour.red << 16 | colour.green << 8 | colour.blue;
}

// Half-covering white (alpha 128) over opaque black leaves the bottom a share of 127, so alpha is
// 255 and each channel 255 * 128 / 255 = 128. The early returns also keep the division from
// meeting a zero alpha.
std::uint32_t over(std::uint32_t top, std::uint32_t bottom) {
    const unsigned topAlpha = top >> 24;
    const unsigned bottomAlpha = (bottom >> 24) * (255 - topAlpha) / 255;
    if (topAlpha == 0) return bottom;
    if (bottomAlpha == 0) return top;
    const unsigned alpha = topAlpha + bottomAlpha;
    std::uint32_t result = alpha << 24;
    for (const int shift : {16, 8, 0}) {
        result |= ((top >> shift & 255) * topAlpha + (bottom >> shift & 255) * bottomAlpha) / alpha << shift;
    }
    return result;
}

Colour mix(Colour from, Colour to, double share) {
    const auto channel = [share = std::clamp(share, 0.0, 1.0)](int a, int b) {
        return static_cast<std::uint8_t>(a + (b - a) * share);
    };
    return {channel(from.red, to.red), channel(from.green, to.green), channel(from.blue, to.blue), from.alpha};
}

// Paints a glyph whose pen stands at (x, y); `colourAt` is asked once a row, with the distance below the baseline.
void stamp(Pixels& target, const Glyph& glyph, int x, int y, const auto& colourAt) {
    const int left = x + glyph.left;
    const int top = y + glyph.top;
    // Both loops start and stop where the glyph meets the target, so a glyph that lies partly or
    // wholly outside is clipped. With top at -3, painting starts at row 3 of the glyph.
    for (int row = std::max(0, -top); row < std::min(glyph.height, target.height - top); ++row) {
        const Colour colour = colourAt(glyph.top + row);
        for (int column = std::max(0, -left); column < std::min(glyph.width, target.width - left); ++column) {
            const unsigned coverage = glyph.coverage[row * glyph.width + column];
            std::uint32_t& pixel = target.data[(top + row) * target.width + left + column];
            if (coverage > 0) pixel = over(pack(colour, coverage * colour.alpha / 255), pixel);
        }
    }
}

// A running mean along each row, written out transposed, so that two calls blur in both directions.
std::vector<std::uint8_t> blurRows(const std::vector<std::uint8_t>& source, int width, int height, int radius) {
    std::vector<std::uint8_t> result(source.size());
    // A 16-bit fixed-point reciprocal, rounded down so that the mean cannot exceed 255. For radius
    // 2 it is 13107, and five full pixels give 1275 * 13107 >> 16 = 254.
    const int weight = 0x10000 / (2 * radius + 1);
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* row = source.data() + y * width;
        int sum = 0;
        // Starting at -radius fills the window before the first result is written. Pixels beyond
        // the ends count as clear but still weigh in the mean, so the blur fades towards the
        // edges.
        for (int x = -radius; x < width; ++x) {
            if (x + radius < width) sum += row[x + radius];
            if (x - radius > 0) sum -= row[x - radius - 1];
            if (x >= 0) result[x * height + y] = static_cast<std::uint8_t>(sum * weight >> 16);
        }
    }
    return result;
}

void addShadow(Pixels& pixels, const TextShadow& shadow, double scale) {
    const auto [width, height, data] = std::tie(pixels.width, pixels.height, pixels.data);
    const int dx = static_cast<int>(std::lround(shadow.dx * scale));
    const int dy = static_cast<int>(std::lround(shadow.dy * scale));
    std::vector<std::uint8_t> alpha(data.size());
    // Only pixels whose source lies inside the image are visited; the others stay clear. With dy =
    // 3, row 3 reads row 0, and with dy = -3 the last three rows are left out.
    for (int y = std::max(0, dy); y < std::min(height, height + dy); ++y) {
        for (int x = std::max(0, dx); x < std::min(width, width + dx); ++x) {
            alpha[y * width + x] = data[(y - dy) * width + x - dx] >> 24;
        }
    }
    // Two box blurs come close enough to a Gaussian one.
    const int radius = static_cast<int>(std::lround(shadow.blur * scale / 2));
    // The outer call takes height and width swapped because the inner one returns its rows
    // transposed. A radius of zero leaves the shadow's edge sharp.
    for (int pass = 0; pass < 2 && radius > 0; ++pass) {
        alpha = blurRows(blurRows(alpha, width, height, radius), height, width, radius);
    }
    // The letters go over the shadow, not the other way round. Their alpha was copied above, so
    // they can be overwritten in place.
    for (std::size_t i = 0; i < data.size(); ++i) {
        data[i] = over(data[i], pack(shadow.colour, alpha[i] * shadow.colour.alpha / 255));
    }
}

class TextImage final : public Image {
public:
    TextImage(const Rect& area, const TextLayout& layout, const TextStyle& style)
        : Image(area), _glyphs(layout.glyphs), _extent(layout.extent), _style(style) {}

    Pixels rasterize(int width, int height) const override {
        const double scale = width / area().width;
        // Small letters are set larger and averaged down, which places them to a fraction of a pixel.
        const double letterSize = _style.size * scale;
        // At size 12 and scale 1.5 the letters are 18 pixels large, so they are painted at scale
        // 4.5 and reduced to a third.
        const int oversampling = letterSize < 20 ? 3 : letterSize < 40 ? 2 : 1;
        Pixels pixels = paintLetters(scale * oversampling);
        if (pixels.width != width || pixels.height != height) pixels = resample(std::move(pixels), width, height);
        // Added after resampling, at the final size, so offsets and blur use the plain scale
        // without the oversampling.
        if (_style.shadow) addShadow(pixels, *_style.shadow, scale);
        return pixels;
    }

    bool covers(Point point) const override { return _extent.contains(point); }

private:
    Pixels paintLetters(double scale) const {
        const auto toPixels = [scale](double length) { return static_cast<int>(std::lround(length * scale)); };
        // The stroke reaches to both sides of the edge, hence half the width. At least one pixel
        // keeps a thin outline from vanishing at small scales.
        const int outline = _style.outlineWidth > 0 ? std::max(1, toPixels(_style.outlineWidth / 2)) : 0;
        // The scale follows from the width alone, so a tall area needs its own upper limit on
        // height; 3 is the largest oversampling. Ink beyond it is clipped by stamp.
        Pixels pixels{std::max(1, toPixels(area().width)), std::clamp(toPixels(area().height), 1, 3 * MAX_SIDE)};
        // Clear pixels have the edge's colour, or scaling would smear black into it.
        pixels.data.assign(pixels.width * pixels.height, pack(outline ? _style.outlineColour : _style.colour, 0));

        const auto paint = [&](const PlacedGlyph& placed, int stroke, const auto& colourAt) {
            // The glyph reference ends with the next call to the font, so it is stamped at once.
            stamp(pixels, placed.font->glyph(placed.code, placed.size * scale, stroke),
                  toPixels(placed.pen.x - area().x), toPixels(placed.pen.y - area().y), colourAt);
        };
        // All strokes come before the first fill, or the outline of one letter would cover part of
        // its neighbour.
        for (const PlacedGlyph& placed : _glyphs) {
            if (outline) paint(placed, outline, [&](int) { return _style.outlineColour; });
        }
        for (const PlacedGlyph& placed : _glyphs) {
            // A character's own colour wins over the gradient. At 20 pixels the gradient spans 14:
            // row -14 has the style's colour, row -7 an even mix, and the baseline and all below
            // it the gradient's colour.
            paint(placed, 0, [&](int belowBaseline) {
                if (placed.colour || !_style.gradient) return placed.colour.value_or(_style.colour);
                return mix(_style.colour, *_style.gradient, 1 + belowBaseline / (placed.size * scale * CAPITAL_HEIGHT));
            });
        }
        return pixels;
    }

    // Copied from the layout, because painting happens later, whenever a size is requested.
    std::vector<PlacedGlyph> _glyphs;
    Rect _extent;
    TextStyle _style;
};

} // namespace

std::shared_ptr<const Image> makeTextImage(const TextLayout& layout, const TextStyle& style) {
    // Callers get a null pointer for text without extent and must expect it.
    if (layout.extent.empty()) return nullptr;
    // Size 20, outline 2, blur 4 and a shadow offset of 3 give 4 + 1 + 4 + 3 = 12 on each side.
    double margin = style.size * OVERHANG + style.outlineWidth / 2;
    if (style.shadow) margin += style.shadow->blur + std::max(std::abs(style.shadow->dx), std::abs(style.shadow->dy));

    // On whole stage pixels, so that baselines fall on whole device pixels.
    const Rect ink = layout.extent.grown(margin);
    // The extra pixel makes up for moving the origin down to a whole one: ink from 0.6 with width
    // 10.2 ends at 10.8, and the area runs from 0 to 12.
    const Rect area{std::floor(ink.x), std::floor(ink.y), std::ceil(ink.width) + 1, std::ceil(ink.height) + 1};
    return std::make_shared<TextImage>(area, layout, style);
}

} // namespace vevizir::inline engine
