#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <tuple>
#include <unordered_map>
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

// What a face measures, which depends on its bytes alone. Fonts made from the same bytes can share it: a program that
// makes one game after another then measures each character and pair once. Safe to share between threads.
class FontMeasures {
public:
    // By a character, or a pair with the second character in the upper half.
    std::optional<double> find(std::uint64_t key) const;
    void add(std::uint64_t key, double measure);

private:
    mutable std::mutex _mutex;
    std::unordered_map<std::uint64_t, double> _measures;
};

// One face. Its measures are in font sizes and do not depend on the size at which it is drawn, so a text breaks into
// the same lines in every window.
class Font {
public:
    // Fails when the bytes are no font.
    Font(std::shared_ptr<const std::string> bytes, std::shared_ptr<FontMeasures> measures);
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
    // The pen's way over one character, or over two when `second` is not zero.
    double measure(char32_t first, char32_t second = 0);
    Glyph render(char32_t character, int eighths, int outline);

    std::shared_ptr<const std::string> _bytes; // read as they are needed, and shared with the package
    _TTF_Font* _face = nullptr;
    int _eighths = 0;
    std::unordered_map<std::uint64_t, double> _measures; // of this font's own, looked up without a lock
    std::shared_ptr<FontMeasures> _sharedMeasures;
    std::map<std::tuple<char32_t, int, int>, Glyph> _glyphs;
    std::size_t _glyphBytes = 0;
};

} // namespace vevizir::inline engine
