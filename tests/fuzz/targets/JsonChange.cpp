/*
 * Changes JSON text by one value at a time. The text is parsed, a random walk from the root picks
 * a place, and the value there is erased or replaced, or a copy of some value is added to its
 * holder; the result is written back as text. The caller's Chance makes the choices.
 */
#include "fuzz/targets/JsonChange.h"

#include "engine/core/Failure.h"
#include "engine/json/Json.h"

namespace vevizir::fuzz {
namespace {

const Document NUMBERS = Document::parse(R"([0, 1, -1, 2, 3, 5, 0.5, 1e-9, 1e-300, 10, 100, -100, 200, 500, 4096, 10000,
    100000, -100000, 1e9, 2147483647, -2147483648, 4294967295, 9007199254740993, 1e19, 1e308, -1e308])");
const Document ODDITIES = Document::parse(R"([null, true, false, "", "0", "-1", "NaN", "Infinity", "-Infinity", "abc",
    "99999999999", "{}{0}%s%n", "<b><font size='200'>&", "../../x", "a/b", "\n\u0000\ud83d\ude00", [], {}, [null], [{}],
    [[]]])");
constexpr std::size_t REPEATS = 300;

Document::const_iterator anyOf(const Document& values, Chance& chance) {
    return std::next(values.begin(), static_cast<std::ptrdiff_t>(chance() % values.size()));
}

Document repeated(const Document& value) {
    // An array becomes 300 copies of its last element. A string repeats its first 20 bytes, up to
    // 6000 in all, and anything else, an empty array too, becomes a string of 300 nines.
    if (value.is_array() && !value.empty()) return Document(REPEATS, value.back());
    std::string text;
    for (std::size_t i = 0; i < REPEATS; ++i) text += value.is_string() ? value.get<std::string>().substr(0, 20) : "9";
    return text;
}

} // namespace

Document documentOf(std::string_view text) {
    try {
        // Run only for its verdict: what this reader refuses is discarded here too.
        Json::parse(text);
    } catch (const Failure&) {
        return Document::value_t::discarded;
    }
    return Document::parse(text, nullptr, false);
}

std::string textOf(const Document& document) {
    // Bytes that are no UTF-8, such as a character cut in half by repeated(), are replaced; by
    // default dump would throw.
    return document.dump(-1, ' ', false, Document::error_handler_t::replace);
}

Document::json_pointer anyPlaceIn(const Document& document, Chance& chance) {
    Document::json_pointer place;
    // A filled container gives at least one step, and after each step the walk ends with one
    // chance in eight. A bare value or an empty container gives the empty pointer.
    for (const Document* value = &document; value->is_structured() && !value->empty();) {
        const auto inner = anyOf(*value, chance);
        place /= value->is_object() ? inner.key() : std::to_string(inner - value->begin());
        value = &*inner;
        if (chance() % 8 == 0) break;
    }
    return place;
}

Document anyValueFor(const Document& document, const Document::json_pointer& place, Chance& chance) {
    const Document& value = document.at(place);
    if (value.is_number() && chance() % 4 != 0) return *anyOf(NUMBERS, chance);
    switch (chance() % 6) {
    case 0: return *anyOf(NUMBERS, chance);
    case 1: return document.at(anyPlaceIn(document, chance));
    case 2: return repeated(value);
    default: return *anyOf(ODDITIES, chance);
    }
}

bool changeJson(std::string& text, Chance& chance) {
    Document document = documentOf(text);
    // Past this check the place has a last step, which back() needs.
    if (!document.is_structured() || document.empty()) return false;
    const auto place = anyPlaceIn(document, chance);
    Document& holder = document.at(place.parent_pointer());

    switch (chance() % 8) {
    case 0:
        if (holder.is_object()) holder.erase(place.back());
        else holder.erase(std::stoul(place.back()));
        break;
    case 1: {
        const auto source = anyPlaceIn(document, chance);
        // Copied first, because adding to the holder can move the document's values in memory.
        Document copy = document.at(source);
        (holder.is_object() ? holder[source.back()] : holder.emplace_back()) = std::move(copy);
        break;
    }
    default: document.at(place) = anyValueFor(document, place, chance);
    }
    text = textOf(document);
    return true;
}

} // namespace vevizir::fuzz
