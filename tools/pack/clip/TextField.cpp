/*
 * Reads a text element into plain numbers, colours and flags. Font, fill, stroke and anchor may
 * come from an enclosing element, whereas the position and the data- attributes must stand on the
 * element itself. The constructor does the whole reading and throws a Mistake on values that it
 * cannot use.
 */
#include "clip/TextField.h"

#include "Fonts.h"

#include <fmt/format.h>

namespace vevizir::pack {
namespace {

constexpr double BOLD_WEIGHT = 600;

// The nearest element that has the attribute wins, even if its value is empty. The walk ends at
// the null parent above the document.
std::string inherited(Element element, const char* name, const char* fallback) {
    for (; element; element = element.parent())
        if (const auto attribute = element.attribute(name)) return trimmed(attribute.value());
    return fallback;
}

Colour colourOf(const std::string& text) {
    if (text == "white") return 0xFFFFFFFF;
    if (text == "black") return 0x000000FF;
    std::string digits;
    if (text.starts_with('#') && text.find_first_not_of("0123456789abcdefABCDEF", 1) == text.npos)
        for (const char digit : text.substr(1)) digits.append(text.size() <= 5 ? 2 : 1, digit);
    // Short forms have their digits doubled: "#F80" becomes FF8800 and, with an opaque alpha
    // added, 0xFF8800FF. What does not come to eight digits is refused, so stoul gets a number
    // that fits 32 bits.
    if (digits.size() == 6) digits += "FF";
    if (digits.size() != 8) throw Mistake("a text field's colour is #RGB, #RRGGBB or #RRGGBBAA, not \"" + text + "\"");
    return static_cast<Colour>(std::stoul(digits, nullptr, 16));
}

std::string contentOf(Element node) {
    std::string content = node.value();
    for (const Element child : node) content += contentOf(child);
    return content;
}

} // namespace

TextField::TextField(Element element) {
    const auto number = [&](const char* name, const char* fallback) {
        return numberOf(element.attribute(name).as_string(fallback));
    };
    text = fmt::to_string(fmt::join(split(contentOf(element)), " "));

    family = knownFontFamily(inherited(element, "font-family", "Lato"));
    const auto weight = inherited(element, "font-weight", "normal");
    // Only Lato is packed in two weights.
    bold = family != "Lato" || weight == "bold" || (weight != "normal" && numberOf(weight) >= BOLD_WEIGHT);
    size = numberOf(inherited(element, "font-size", "12"));
    letterSpacing = numberOf(inherited(element, "letter-spacing", "0"));

    const auto anchorName = inherited(element, "text-anchor", "start");
    if (anchorName == "middle") anchor = 0.5;
    else if (anchorName == "end") anchor = 1;
    else if (anchorName != "start") throw Mistake("unknown text-anchor \"" + anchorName + "\"");
    width = number("data-width", "");
    // x marks the anchor point, not the left edge: with x 100, width 80 and "middle", left is 60.
    // In SVG y is the baseline, and the top is taken to lie one font size above it.
    left = number("x", "0") - anchor * width;
    top = number("y", "0") - size;
    lines = static_cast<int>(number("data-lines", "1"));
    lineHeight = number("data-line-height", "1.2");
    if (size < 1 || width <= 0 || lines < 1) throw Mistake("a text field needs a font size, a width and a line");
    // The presence of the attribute switches these two on, whatever its value says.
    middle = element.attribute("data-middle");
    input = element.attribute("data-input");

    colour = colourOf(inherited(element, "fill", "black"));
    if (const auto foot = element.attribute("data-gradient")) gradient = colourOf(foot.value());
    // Without a stroke the outline keeps its width of 0, even where a stroke-width is given.
    if (const auto stroke = inherited(element, "stroke", "none"); stroke != "none") {
        outlineColour = colourOf(stroke);
        outlineWidth = numberOf(inherited(element, "stroke-width", "1"));
    }
    if (const auto attribute = element.attribute("data-shadow")) {
        const auto words = split(attribute.value());
        if (words.size() != 4) throw Mistake("data-shadow is \"dx dy blur colour\"");
        shadow = {numberOf(words[0]), numberOf(words[1]), numberOf(words[2]), colourOf(words[3])};
    }
}

} // namespace vevizir::pack
