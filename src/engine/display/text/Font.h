#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <vector>

struct _TTF_Font;

namespace vevizir::inline engine {

// The coverage of one glyph, cropped to its ink. `left` and `top` count from the pen on the baseline, in pixels.
struct Glyph {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> coverage;
};

// One face. Its measures are in font sizes and do not depend on the size at which it is drawn, so a text breaks into
// the same lines in every window.
class Font {
public:
    // Fails when the bytes are no font.
    explicit Font(std::string bytes);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    bool has(char32_t character) const;
    double advance(char32_t character);
    double kerning(char32_t left, char32_t right);

    // With an outline, the stroke along the glyph's edge, reaching that many pixels to either side. The reference holds
    // until the next call.
    const Glyph& glyph(char32_t character, double pixelSize, int outline = 0);

private:
    void select(int eighths, int outline);
    double measure(const std::u32string& text);
    Glyph render(char32_t character, int eighths, int outline);

    std::string _bytes;
    _TTF_Font* _face = nullptr;
    int _eighths = 0;
    std::map<std::u32string, double> _measures;
    std::map<std::tuple<char32_t, int, int>, Glyph> _glyphs;
    std::size_t _glyphBytes = 0;
};

} // namespace vevizir::inline engine
