/*
 * Turns plain text or simple HTML into a list of characters that each carry their own style. The
 * HTML reader uses up its source from the front: a known tag changes the style stack or adds a
 * line break, an entity gives one character, and what is neither is taken literally. Each
 * character copies the style on top of the stack, so inner tags inherit what outer ones set.
 */
#include "engine/display/text/RichText.h"

#include "engine/core/Text.h"

#include <algorithm>
#include <charconv>

namespace vevizir::inline engine {
namespace {

constexpr double MAX_FONT_SIZE = 200;
// Counts the ampersand and the semicolon. That just fits the highest code point, as #1114111 or as
// #x10FFFF between them.
constexpr std::size_t MAX_ENTITY_LENGTH = 10;

// The digits must be used up entirely: an empty string, 12a in base 10 or a value beyond 32 bits
// gives nothing.
std::optional<std::uint32_t> readNumber(std::string_view digits, int base) {
    std::uint32_t number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number, base);
    if (error != std::errc{} || end != digits.data() + digits.size()) return std::nullopt;
    return number;
}

std::optional<char32_t> entityNamed(std::string_view name) {
    static constexpr std::pair<std::string_view, char32_t> NAMED[] = {{"amp", U'&'},  {"lt", U'<'},    {"gt", U'>'},
                                                                      {"quot", U'"'}, {"apos", U'\''}, {"nbsp", 0xA0}};
    for (const auto& [known, character] : NAMED) {
        if (known == name) return character;
    }
    if (!name.starts_with('#')) return std::nullopt;
    const auto code = name.starts_with("#x") ? readNumber(name.substr(2), 16) : readNumber(name.substr(1), 10);
    return code && *code > 0 && *code <= 0x10FFFF ? code : std::nullopt;
}

// The value after `name=`, quoted or not; empty when the tag has none.
std::string_view attribute(std::string_view tag, std::string_view name) {
    const std::size_t at = tag.find(name);
    if (at == tag.npos) return {};
    const std::size_t first = tag.find_first_not_of(" =\"'", at + name.size());
    if (first == tag.npos) return {};
    // Without a closing delimiter the length comes out far too large, and substr cuts it at the
    // end of the tag.
    return tag.substr(first, tag.find_first_of(" \"'", first) - first);
}

// Works on a copy, so an attribute that is missing or unreadable keeps the surrounding value. A
// size of 500 becomes 200.
RichCharacter withFontTag(RichCharacter style, std::string_view tag) {
    if (const std::string_view colour = attribute(tag, "color"); colour.starts_with('#')) {
        if (const auto value = readNumber(colour.substr(1), 16)) style.colour = Colour::rgb(*value);
    }
    if (const double size = textToNumber(attribute(tag, "size")); size > 0) style.size = std::min(size, MAX_FONT_SIZE);
    return style;
}

class HtmlReader {
public:
    // The view points into _source, which must stay declared before it so that it is built first.
    explicit HtmlReader(std::string_view html) : _source(decodeUtf8(html)), _rest(_source) {}

    RichText read() {
        while (!_rest.empty()) {
            // Both readers leave the rest untouched when they return false, so every round uses up
            // at least one character and the loop ends.
            if (readTag() || readEntity()) continue;
            emit(_rest.front());
            _rest.remove_prefix(1);
        }
        return std::move(_text);
    }

private:
    bool readTag() {
        if (_rest.front() != U'<') return false;
        // A second opening bracket before any closing one means that the first was plain text.
        // Finding an end also proves that index 1 exists.
        const std::size_t end = _rest.find_first_of(U"<>", 1);
        if (end == _rest.npos || _rest[end] != U'>' || _rest[1] == U' ') return false;
        const std::string tag = toLower(encodeUtf8(_rest.substr(1, end - 1)));
        _rest.remove_prefix(end + 1);

        // Searching from index 1 keeps the slash of a closing tag in its name, while "br/" is cut
        // to "br".
        const std::string name = tag.substr(0, tag.find_first_of(" /", 1));
        // The bottom style is never popped, so a surplus closing tag changes nothing and back()
        // stays valid.
        if (name == "br") emit(U'\n');
        else if (name == "font") _styles.push_back(withFontTag(_styles.back(), tag));
        else if (name == "b") _styles.emplace_back(RichCharacter(_styles.back())).bold = true;
        else if ((name == "/font" || name == "/b") && _styles.size() > 1) _styles.pop_back();
        return true;
    }

    bool readEntity() {
        if (_rest.front() != U'&') return false;
        const std::size_t end = _rest.substr(0, MAX_ENTITY_LENGTH).find(U';');
        const auto character = end == _rest.npos ? std::nullopt : entityNamed(encodeUtf8(_rest.substr(1, end - 1)));
        if (!character) return false;
        emit(*character);
        _rest.remove_prefix(end + 1);
        return true;
    }

    void emit(char32_t code) { _text.emplace_back(_styles.back()).code = code == U'\r' ? U'\n' : code; }

    std::u32string _source;
    std::u32string_view _rest;
    std::vector<RichCharacter> _styles{1};
    RichText _text;
};

} // namespace

RichText plainText(std::string_view text) {
    RichText characters;
    for (const char32_t code : decodeUtf8(text)) characters.push_back({code == U'\r' ? U'\n' : code});
    return characters;
}

RichText parseHtml(std::string_view html) {
    return HtmlReader(html).read();
}

} // namespace vevizir::inline engine
