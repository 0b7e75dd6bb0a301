/*
 * Turns rich text into placed glyphs. Each character is measured once at full size; the text is
 * then broken into lines, shrunk and cut to suit its box, and given pen positions. The measures
 * stay as they are while the scale falls: the room is divided by the scale instead, and the same
 * sorts are broken again. Cutting and placing work on the lines and the scale that the last
 * fitting left behind, so the order of these steps matters.
 */
#include "engine/display/text/TextLayout.h"

#include "engine/display/ClassDomain.h"
#include "engine/display/text/Font.h"

#include <algorithm>
#include <cmath>

namespace vevizir::inline engine {
namespace {

// Room below a baseline, in font sizes.
constexpr double DESCENT = 0.25;
// Has more alphabets than the display faces.
constexpr std::string_view FALLBACK_FAMILY = "Lato";
constexpr char32_t ELLIPSIS = U'…';
// No screen shows more, and a text may come from outside.
constexpr std::size_t MAX_CHARACTERS = 4000;

// A character with its measures at full size.
struct Sort {
    PlacedGlyph glyph;
    double kerning; // to the one before
    double advance;
};

struct Line {
    std::vector<Sort> sorts;

    double width() const {
        double sum = 0;
        for (const Sort& sort : sorts) sum += sort.kerning + sort.advance;
        return sum;
    }
    // The largest character decides. An empty line takes the given size, so a blank line keeps its
    // height.
    double size(double whenEmpty) const {
        double largest = 0;
        for (const Sort& sort : sorts) largest = std::max(largest, sort.glyph.size);
        return sorts.empty() ? whenEmpty : largest;
    }
};

Sort measure(const RichCharacter& character, const TextStyle& style, const Sort* previous) {
    const ClassDomain& fonts = *ApplicationDomain::get();
    const bool bold = style.bold || character.bold;
    // Control characters, such as a tab, are set as blanks and so become places to break. The
    // newline stays, since it ends a line.
    const char32_t code = character.code < U' ' && character.code != U'\n' ? U' ' : character.code;
    std::shared_ptr<Font> font = fonts.font(style.family, bold);
    if (code != U'\n' && !font->has(code)) font = fonts.font(FALLBACK_FAMILY, bold);

    const double size = character.size.value_or(style.size);
    Sort sort{{code, font, size, character.colour}, 0, 0};
    if (code == U'\n') return sort;
    sort.advance = font->advance(code) * size + style.letterSpacing;
    // Kerning holds between two characters of one font, so a change to bold or to the fallback
    // family starts without it.
    if (previous && previous->glyph.font == font && previous->glyph.code != U'\n') {
        sort.kerning = font->kerning(previous->glyph.code, code) * size;
    }
    return sort;
}

// Breaks after the last blank that fits, or inside a word that is wider than a line.
std::vector<Line> breakLines(const std::vector<Sort>& sorts, double width) {
    // Even an empty text has one line, which the calls of back() here and in the later steps rely
    // on.
    std::vector<Line> lines(1);
    double used = 0;
    for (const Sort& sort : sorts) {
        if (sort.glyph.code == U'\n') {
            lines.emplace_back();
            used = 0;
            continue;
        }
        std::vector<Sort>& current = lines.back().sorts;
        // A blank never moves to a new line; it may hang over the edge. A character wider than the
        // whole line stays where the line is empty, so that no empty line comes before it.
        if (used + sort.kerning + sort.advance > width && sort.glyph.code != U' ' && !current.empty()) {
            const auto isBlank = [](const Sort& other) { return other.glyph.code == U' '; };
            const auto blank = std::find_if(current.rbegin(), current.rend(), isBlank);
            // The word starts just after the last blank. When the d of "ab cd" overflows, "c"
            // moves to the next line, the blank is dropped from "ab", and d then joins the c.
            // Without a blank nothing moves, and the new character alone starts the next line.
            const auto word = blank == current.rend() ? current.end() : blank.base();
            Line next{{word, current.end()}};
            current.erase(word, current.end());
            while (!current.empty() && isBlank(current.back())) current.pop_back();
            used = next.width();
            lines.push_back(std::move(next));
        }
        lines.back().sorts.push_back(sort);
        used += sort.kerning + sort.advance;
    }
    return lines;
}

// Sets a text in its box, at a scale of 1 or less.
class Typesetter {
public:
    Typesetter(const RichText& text, const TextStyle& style, const TextBox& box) : _style(style), _box(box) {
        for (const RichCharacter& character : text) {
            if (_sorts.size() == MAX_CHARACTERS) break;
            _sorts.push_back(measure(character, style, _sorts.empty() ? nullptr : &_sorts.back()));
        }
    }

    TextLayout set() {
        constexpr double SHRINK_STEP = 0.5; // pixels of font size
        // At a font size of 24 the scale may fall to 12 / 24 = 0.5; at 12 or less it stays 1. The
        // loop calls fits() before it compares the scale, so the lines are also broken anew at the
        // last scale.
        const double smallest = _box.shrinks ? std::min(1.0, TextBox::MIN_SIZE / _style.size) : 1;
        while (!fits() && _scale > smallest) _scale = std::max(smallest, _scale - SHRINK_STEP / _style.size);
        if (_box.shrinks) cutEnd();
        else cutStart();
        return place();
    }

private:
    // At full size, as the sorts are measured.
    double room() const { return _box.width > 0 ? _box.width / _scale + 0.01 : INFINITY; }

    // Smaller letters make room for more lines.
    std::size_t linesThatFit() const {
        if (_box.lines == 0 || _box.width == 0) return SIZE_MAX;
        // Newlines can still make several lines here. All of them are kept, and their widths alone
        // decide whether the text fits.
        if (_box.lines == 1) return std::max<std::size_t>(1, _lines.size());
        // For size 20, line height 1.2 and three lines the box is 73 high. At scale 1 that leaves
        // 73 - 25 = 48, or two more lines of 24; at scale 0.5 it leaves 146 - 25 = 121, or five
        // more. The 0.01 keeps a rounding error from losing a line.
        const double spare = heightOfLines(_style, _box.lines) / _scale - heightOfLines(_style, 1);
        return 1 + static_cast<std::size_t>(spare / (_style.size * _style.lineHeight) + 0.01);
    }

    bool fits() {
        _lines = breakLines(_sorts, _box.lines == 1 ? INFINITY : room());
        return _lines.size() <= linesThatFit() &&
               std::ranges::all_of(_lines, [&](const Line& line) { return _box.lines != 1 || line.width() <= room(); });
    }

    void cutEnd() {
        const bool linesLost = _lines.size() > linesThatFit();
        if (linesLost) _lines.resize(linesThatFit());
        for (Line& line : _lines) {
            // In a one-line box each line is judged by its own width. In a wrapping box only the
            // last line kept gets an ellipsis, and only when lines were dropped.
            const bool cut = _box.lines == 1 ? line.width() > room() : linesLost && &line == &_lines.back();
            if (!cut) continue;
            const Sort ellipsis = measure({ELLIPSIS}, _style, nullptr);
            for (double width = line.width(); !line.sorts.empty() && width + ellipsis.advance > room();) {
                width -= line.sorts.back().kerning + line.sorts.back().advance;
                line.sorts.pop_back();
            }
            line.sorts.push_back(ellipsis);
        }
    }

    // Drops lines from the top, then characters from the front of a one-line box. The scale is
    // still 1, as only a shrinking box lowers it.
    void cutStart() {
        if (_lines.size() > linesThatFit()) _lines.erase(_lines.begin(), _lines.end() - linesThatFit());
        std::vector<Sort>& last = _lines.back().sorts;
        while (_box.lines == 1 && !last.empty() && _lines.back().width() > room()) last.erase(last.begin());
    }

    TextLayout place() const {
        double boxWidth = _box.width;
        std::vector<double> baselines;
        for (const Line& line : _lines) {
            // A box without a width always fits at once, so the scale is 1 and the full-size width
            // is right.
            if (_box.width == 0) boxWidth = std::max(boxWidth, line.width());
            const double size = line.size(_style.size) * _scale;
            // Two lines of size 20 with line height 1.2 have baselines at 20 and 44, and a height
            // of 44 + 5 = 49.
            baselines.push_back(baselines.empty() ? size : baselines.back() + size * _style.lineHeight);
        }
        const double height = baselines.back() + _lines.back().size(_style.size) * _scale * DESCENT;
        // A single line that has shrunk stays in the middle of its field.
        const bool middle = _box.lines != 0 && (_box.middle || (_box.lines == 1 && _lines.size() == 1));
        const double top = middle ? (heightOfLines(_style, _box.lines) - height) / 2 : 0;
        // The part of the free width that goes to the left of a line: a centred line of 60 in a
        // box of 100 starts at 20.
        const double share = _style.align == TextAlign::left ? 0 : _style.align == TextAlign::centre ? 0.5 : 1;

        TextLayout layout{.lineCount = static_cast<int>(_lines.size())};
        for (std::size_t i = 0; i < _lines.size(); ++i) {
            const double width = _lines[i].width() * _scale;
            Point pen{(boxWidth - width) * share, std::round(top + baselines[i])};
            layout.extent = layout.extent.united({pen.x, top, width, height});
            for (const Sort& sort : _lines[i].sorts) {
                pen.x += sort.kerning * _scale;
                PlacedGlyph& glyph = layout.glyphs.emplace_back(sort.glyph);
                glyph.size *= _scale;
                glyph.pen = pen;
                pen.x += sort.advance * _scale;
            }
            // Set for empty lines too, so after a closing newline the pen stands on the new line.
            layout.end = pen;
        }
        return layout;
    }

    // Both are borrowed from the caller of layOut, which is enough because a typesetter lives only
    // for that call.
    const TextStyle& _style;
    const TextBox& _box;
    std::vector<Sort> _sorts;
    std::vector<Line> _lines;
    double _scale = 1;
};

} // namespace

double heightOfLines(const TextStyle& style, int lines) {
    return style.size * (1 + DESCENT + (lines - 1) * style.lineHeight);
}

TextLayout layOut(const RichText& text, const TextStyle& style, const TextBox& box) {
    return Typesetter(text, style, box).set();
}

} // namespace vevizir::inline engine
