/*
 * Opens a font from memory, measures its characters and renders them as cropped coverage bitmaps.
 * Measures are taken at one large size and looked up in the font's own map, then in the shared
 * one, before SDL_ttf is asked. Bitmaps are cached by character, size in eighths of a pixel and
 * outline. Measuring and rendering both change the state of the one face, so each selects its size
 * and outline first, and a font must not be used from two threads at once.
 */
#include "engine/display/text/Font.h"

#include "engine/core/Failure.h"
#include "engine/core/Text.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

namespace vevizir::inline engine {
namespace {

// SDL_ttf takes whole points; at 9 dpi a point is an eighth of a pixel.
constexpr int DPI = 9;
// Large enough for whole-pixel measures to be exact to a thousandth of the font size.
constexpr int MEASURING_SIZE = 1000;
constexpr std::size_t GLYPH_CACHE_BYTES = 1 << 20;

bool isDigit(char32_t character) {
    return character >= U'0' && character <= U'9';
}

// Right and bottom are exclusive bounds, so ink in columns 2 to 5 gives a width of 4. A surface
// without ink leaves right at zero and yields an empty glyph.
Glyph cropToInk(const SDL_Surface& surface) {
    const auto alphaAt = [&](int x, int y) {
        const auto* row = static_cast<const std::uint8_t*>(surface.pixels) + y * surface.pitch;
        return static_cast<std::uint8_t>(reinterpret_cast<const std::uint32_t*>(row)[x] >> 24);
    };
    int left = surface.w, top = surface.h, right = 0, bottom = 0;
    for (int y = 0; y < surface.h; ++y) {
        for (int x = 0; x < surface.w; ++x) {
            if (alphaAt(x, y) == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x + 1);
            top = std::min(top, y);
            bottom = y + 1;
        }
    }
    if (right == 0) return {};

    Glyph glyph{0, 0, right - left, bottom - top};
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) glyph.coverage.push_back(alphaAt(x, y));
    }
    return glyph;
}

} // namespace

std::optional<double> FontMeasures::find(std::uint64_t key) const {
    const std::scoped_lock lock(_mutex);
    const auto found = _measures.find(key);
    return found == _measures.end() ? std::nullopt : std::optional(found->second);
}

void FontMeasures::add(std::uint64_t key, double measure) {
    const std::scoped_lock lock(_mutex);
    // Two threads may both miss a key and measure it; the first value stays.
    _measures.try_emplace(key, measure);
}

Font::Font(std::shared_ptr<const std::string> bytes, std::shared_ptr<FontMeasures> measures)
    : _bytes(bytes ? std::move(bytes) : std::make_shared<const std::string>()), _sharedMeasures(std::move(measures)) {
    if (TTF_Init() != 0) fail("fonts cannot be used: {}", TTF_GetError());
    // SDL reads these bytes in place, so they must outlive the face. SDL_TRUE makes the face close
    // the stream.
    _face = TTF_OpenFontRW(SDL_RWFromConstMem(_bytes->data(), static_cast<int>(_bytes->size())), SDL_TRUE, 16);
    if (!_face) {
        // No destructor runs for an object whose constructor throws, so the count that TTF_Init
        // raised is taken back here.
        TTF_Quit();
        fail("a font cannot be read: {}", TTF_GetError());
    }
    TTF_SetFontHinting(_face, TTF_HINTING_NONE);
}

Font::~Font() {
    TTF_CloseFont(_face);
    TTF_Quit();
}

bool Font::has(char32_t character) const {
    return TTF_GlyphIsProvided32(_face, character) != 0;
}

double Font::advance(char32_t character) {
    return measure(character);
}

double Font::kerning(char32_t left, char32_t right) {
    // Figures keep their places while they count up. After an f, the measure would be that of a ligature.
    if ((isDigit(left) && isDigit(right)) || left == U'f') return 0;
    // With advances of 0.6 and 0.5 and a pair that measures 1.05, the kerning is -0.05.
    return measure(left, right) - advance(left) - advance(right);
}

const Glyph& Font::glyph(char32_t character, double pixelSize, int outline) {
    // A size of 12.3 becomes 98 eighths, or 12.25 pixels. Nothing is rendered smaller than one
    // pixel.
    const int eighths = std::max(8, static_cast<int>(std::lround(pixelSize * 8)));
    const std::tuple key{character, eighths, outline};
    if (const auto cached = _glyphs.find(key); cached != _glyphs.end()) return cached->second;

    Glyph made = render(character, eighths, outline);
    if (outline > 0) {
        // The filled glyph gives the stroke its place: a stroke 14 wide around a fill 10 wide
        // starts 2 pixels further left. The reference is used up before the cache can be cleared
        // below.
        const Glyph& filled = glyph(character, pixelSize);
        made.left = filled.left - (made.width - filled.width) / 2;
        made.top = filled.top - (made.height - filled.height) / 2;
    }
    // Going over the limit empties the whole cache, which ends all references handed out before;
    // the new glyph then counts alone.
    if ((_glyphBytes += made.coverage.size()) > GLYPH_CACHE_BYTES) {
        _glyphs.clear();
        _glyphBytes = made.coverage.size();
    }
    return _glyphs[key] = std::move(made);
}

void Font::select(int eighths, int outline) {
    if (std::exchange(_eighths, eighths) != eighths) TTF_SetFontSizeDPI(_face, eighths, DPI, DPI);
    if (TTF_GetFontOutline(_face) != outline) TTF_SetFontOutline(_face, outline);
}

double Font::measure(char32_t first, char32_t second) {
    const std::uint64_t key = first | std::uint64_t{second} << 32;
    const auto [known, fresh] = _measures.try_emplace(key);
    if (!fresh) return known->second;
    // The key already stands in the font's own map with a zero, which both paths below replace.
    if (const std::optional<double> shared = _sharedMeasures->find(key)) return known->second = *shared;

    // SDL_ttf measures ink. Between two bars, which hardly any font kerns, that gives the pen's way.
    select(MEASURING_SIZE * 8, 0);
    std::u32string framed = U"|";
    framed += first;
    if (second != 0) framed += second;
    framed += U'|';
    int framedWidth = 0, frameWidth = 0;
    // If the framed text is 1100 pixels wide and the two bars alone 500, the measure is 0.6.
    TTF_SizeUTF8(_face, encodeUtf8(framed).c_str(), &framedWidth, nullptr);
    TTF_SizeUTF8(_face, "||", &frameWidth, nullptr);
    known->second = static_cast<double>(framedWidth - frameWidth) / MEASURING_SIZE;
    _sharedMeasures->add(key, known->second);
    return known->second;
}

Glyph Font::render(char32_t character, int eighths, int outline) {
    select(eighths, outline);
    const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface(
        TTF_RenderGlyph32_Blended(_face, character, {255, 255, 255, 255}), SDL_FreeSurface);
    if (!surface) return {};

    Glyph glyph = cropToInk(*surface);
    int ascent = 0;
    TTF_GlyphMetrics32(_face, character, &glyph.left, nullptr, nullptr, &ascent, nullptr);
    // The metrics count upwards from the baseline but rows count downwards, so ink that rises 9
    // pixels has its top at -9.
    glyph.top = -ascent;
    return glyph;
}

} // namespace vevizir::inline engine
