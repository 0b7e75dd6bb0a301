#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace vevizir::inline engine {

// An immutable JSON value, cheap to copy, and the one place that knows how loosely a document is read. A member that
// the document lacks is a value too, the absent one, which converts like any other:
//
//                   absent    null      false     "7"     ""      "abc"   2.9
//   number()        NaN       0         0         7       0       NaN     2.9
//   integer()       0         0         0         7       0       0       2
//   flag()          false     false     false     true    false   true    true
//   text()          ""        ""        "false"   "7"     ""      "abc"   "2.9"
//   optionalText()  nothing   nothing   "false"   "7"     ""      "abc"   "2.9"
//
// Only reading inside an absent or null value throws a Failure.
class Json {
public:
    using List = std::vector<Json>;
    using Members = std::vector<std::pair<std::string, Json>>;

    // Lists and objects nested deeper than this are refused, since freeing and writing them recurse.
    static constexpr std::size_t MAX_DEPTH = 64;

    Json() = default;
    Json(std::nullptr_t) : _kind(Kind::null) {}
    template <typename Number>
    requires std::is_arithmetic_v<Number> Json(Number value)
        : _kind(std::same_as<Number, bool> ? Kind::boolean : Kind::number), _number(static_cast<double>(value)) {}
    Json(std::string text);
    Json(std::string_view text) : Json(std::string(text)) {}
    Json(const char* text) : Json(std::string(text)) {}

    // Throws a Failure, which never quotes the text, when it is not JSON.
    static Json parse(std::string_view text);
    static Json list(List entries = {});
    static Json object(Members members = {});
    static Json listOf(const auto& values) { return list(List(values.begin(), values.end())); }

    bool isAbsent() const { return _kind == Kind::absent; }
    bool isNull() const { return _kind == Kind::null; }
    bool isBoolean() const { return _kind == Kind::boolean; }
    bool isNumber() const { return _kind == Kind::number; }
    bool isText() const { return _kind == Kind::text; }
    bool isList() const { return _kind == Kind::list; }
    bool isObject() const { return _kind == Kind::object; }
    // Neither absent nor null.
    bool present() const { return !isAbsent() && !isNull(); }

    // The member or entry; absent when there is none.
    Json operator[](std::string_view key) const;
    Json operator[](std::size_t index) const;
    // The member; throws unless it is present.
    Json required(std::string_view key) const;
    // The number of a list's entries, 0 for any other value that is present.
    std::size_t size() const;

    double number() const;
    // Cut toward zero and wrapped into 32 bits, so -1 reads as 4294967295 when unsigned.
    std::int32_t integer() const;
    std::uint32_t unsignedInteger() const;
    // False for absent, null, false, 0 and ""; true for everything else, "false" and an empty list included.
    bool flag() const;
    // A number is written in its shortest form, a list as its entries joined by "," and an object as JSON.
    std::string text() const;
    std::optional<std::string> optionalText() const;

    // A list's entries; any other value, an absent one too, has none.
    const Json* begin() const;
    const Json* end() const;
    // An object's members in the document's order; any other value has none.
    Members members() const;

    // What `read` makes of each entry: data["gifts"].map(readGift).
    template <typename Read>
    auto map(Read read) const {
        std::vector<std::decay_t<std::invoke_result_t<Read, const Json&>>> results;
        for (const Json& entry : *this) results.push_back(read(entry));
        return results;
    }
    std::vector<std::string> texts() const;
    std::vector<std::int32_t> integers() const;

    // Loose equality: "7" equals 7, false equals 0 and null equals absent. Lists and objects compare by content.
    bool operator==(const Json& other) const;

    // Compact JSON. Absent members are left out; a number that is not finite is written as null.
    std::string dump() const;

private:
    enum class Kind : std::uint8_t { absent, null, boolean, number, text, list, object };

    Json(Kind kind, std::shared_ptr<const void> content) : _kind(kind), _content(std::move(content)) {}

    template <typename Content>
    const Content& content() const {
        return *static_cast<const Content*>(_content.get());
    }
    void requirePresent(std::string_view wanted) const;

    Kind _kind = Kind::absent;
    double _number = 0;
    std::shared_ptr<const void> _content; // a std::string, a List or Members, by _kind
};

} // namespace vevizir::inline engine
