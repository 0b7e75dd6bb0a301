/*
 * Reads, converts and compares the values that Json holds. The kind decides how the shared content
 * is cast, and content() checks nothing, so each use of it here stands behind a test of the kind.
 * Numeric conversions run through number(), which takes text, lists and objects by way of text().
 * Lookups and size() pass requirePresent() first, so they throw on an absent or null value, while
 * the conversions give a default.
 */
#include "engine/json/Json.h"

#include "engine/core/Failure.h"
#include "engine/core/Text.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace vevizir::inline engine {

// The shared_ptr<const void> remembers the type it was made with, so the string is destroyed
// properly although the member no longer names it. Lists and objects rely on the same.
Json::Json(std::string text) : Json(Kind::text, std::make_shared<std::string>(std::move(text))) {}

Json Json::list(List entries) {
    return {Kind::list, std::make_shared<List>(std::move(entries))};
}

Json Json::object(Members members) {
    return {Kind::object, std::make_shared<Members>(std::move(members))};
}

void Json::requirePresent(std::string_view wanted) const {
    if (!present()) fail("cannot read {} of {} value", wanted, isNull() ? "a null" : "an absent");
}

Json Json::operator[](std::string_view key) const {
    requirePresent(key);
    if (!isObject()) return {};
    // From the back: of two members with one name the later counts.
    const Members& all = content<Members>();
    const auto found =
        std::find_if(all.rbegin(), all.rend(), [key](const auto& member) { return member.first == key; });
    return found == all.rend() ? Json() : found->second;
}

// For a present value that is no list, size() is 0, so the null begin() is never indexed.
Json Json::operator[](std::size_t index) const {
    requirePresent("an entry");
    return index < size() ? begin()[index] : Json();
}

// A member that is null fails just as a missing one does.
Json Json::required(std::string_view key) const {
    Json member = (*this)[key];
    if (!member.present()) fail("{} is absent", key);
    return member;
}

std::size_t Json::size() const {
    requirePresent("the length");
    return static_cast<std::size_t>(end() - begin());
}

// Absent needs its own test, since its _number is 0 like null's. A list converts through its text,
// so [7] becomes "7" and then 7.
double Json::number() const {
    if (isAbsent()) return NAN;
    return _content ? textToNumber(text()) : _number;
}

std::int32_t Json::integer() const {
    return toInt32(number());
}

std::uint32_t Json::unsignedInteger() const {
    return toUint32(number());
}

bool Json::flag() const {
    if (isText()) return !content<std::string>().empty();
    // NaN != 0 holds, so NaN has to be excluded by name to read as false.
    return isList() || isObject() || (_number != 0 && !std::isnan(_number));
}

std::string Json::text() const {
    switch (_kind) {
    case Kind::boolean: return flag() ? "true" : "false";
    case Kind::number: return numberToText(_number);
    case Kind::text: return content<std::string>();
    // Nested lists flatten and null entries leave a gap: [1,[2,null],3] gives "1,2,,3". The vector
    // from texts() must live until format() returns, as join() only refers to it.
    case Kind::list: return fmt::format("{}", fmt::join(texts(), ","));
    case Kind::object: return dump();
    default: return "";
    }
}

std::optional<std::string> Json::optionalText() const {
    return present() ? std::optional(text()) : std::nullopt;
}

const Json* Json::begin() const {
    return isList() ? content<List>().data() : nullptr;
}

// Two null pointers for anything but a list make loops run zero times and size() come out as 0.
const Json* Json::end() const {
    return isList() ? begin() + content<List>().size() : nullptr;
}

Json::Members Json::members() const {
    return isObject() ? content<Members>() : Members();
}

std::vector<std::string> Json::texts() const {
    return map([](const Json& entry) { return entry.text(); });
}

std::vector<std::int32_t> Json::integers() const {
    return map([](const Json& entry) { return entry.integer(); });
}

bool Json::operator==(const Json& other) const {
    if (!present() || !other.present()) return present() == other.present();
    if (isText() && other.isText()) return content<std::string>() == other.content<std::string>();
    // Entries are compared by this same operator, so ["7"] equals [7], while a list never equals a
    // value of another kind.
    if (isList() || other.isList()) return _kind == other._kind && content<List>() == other.content<List>();
    if (!isObject() || !other.isObject()) return number() == other.number();

    // Members are matched by name, so their order does not matter. Both directions are needed:
    // {"a":1} agrees with {"a":1,"b":2} until the second pass looks up "b". A null member equals a
    // missing one.
    const auto agrees = [&](const auto& member) { return (*this)[member.first] == other[member.first]; };
    return std::ranges::all_of(content<Members>(), agrees) && std::ranges::all_of(other.content<Members>(), agrees);
}

} // namespace vevizir::inline engine
