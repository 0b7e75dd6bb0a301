// Reading a Json from text and writing it back.

#include "engine/core/Failure.h"
#include "engine/json/Json.h"

#include <cmath>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace vevizir::inline engine {
namespace {

// Builds the value as the parser walks the text, without an intermediate tree.
class Builder final : public nlohmann::json_sax<nlohmann::json> {
public:
    Json result;

    bool null() override { return add(nullptr); }
    bool boolean(bool value) override { return add(value); }
    // Integers are stored as double, so beyond 2^53 they may be rounded: 9007199254740993 becomes
    // 9007199254740992.
    bool number_integer(number_integer_t value) override { return add(value); }
    bool number_unsigned(number_unsigned_t value) override { return add(value); }
    bool number_float(number_float_t value, const string_t&) override { return add(value); }
    bool string(string_t& value) override { return add(std::move(value)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override { return open(); }
    bool start_array(std::size_t) override { return open(); }
    // close() runs before add(), so the finished object lands in the container around it, or in
    // `result` when it was the outermost.
    bool end_object() override { return add(Json::object(close().members)); }
    bool end_array() override { return add(Json::list(close().entries)); }

    bool key(string_t& name) override {
        // The absent value holds the place until add() overwrites it with what follows the key.
        _open.back().members.emplace_back(std::move(name), Json());
        return true;
    }

    // The parser's own message quotes the text, which may hold an access token.
    bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception&) override {
        fail("not JSON: unreadable at byte {}", position);
    }

private:
    // Serves for a list and an object alike; only one of the two vectors is filled, and the
    // closing event decides which is used.
    struct Container {
        Json::List entries;
        Json::Members members;
    };

    bool open() {
        // With 64 containers open, the 65th is refused before it is created.
        if (_open.size() == Json::MAX_DEPTH) fail("JSON nested deeper than {} levels", Json::MAX_DEPTH);
        _open.emplace_back();
        return true;
    }

    Container close() {
        Container innermost = std::move(_open.back());
        _open.pop_back();
        return innermost;
    }

    // A container with a member must be an object, as key() runs before each value in it; one
    // without is taken for a list. In {"a":[1,2]} both numbers go to the inner entries, then the
    // closed list replaces the placeholder of "a".
    bool add(Json value) {
        if (_open.empty()) result = std::move(value);
        else if (_open.back().members.empty()) _open.back().entries.push_back(std::move(value));
        else _open.back().members.back().second = std::move(value);
        return true;
    }

    std::vector<Container> _open;
};

// Non-ASCII text stays as UTF-8, and invalid bytes become the replacement character, where the
// library's default would throw.
std::string quote(const std::string& text) {
    return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

} // namespace

// The parser's return value can be ignored because parse_error() throws. Text left over after the
// first complete value counts as an error too.
Json Json::parse(std::string_view text) {
    Builder builder;
    nlohmann::json::sax_parse(text, &builder);
    return builder.result;
}

// Absent is written as null on its own or in a list, where leaving it out would shift the later
// entries.
std::string Json::dump() const {
    if (!present() || !std::isfinite(_number)) return "null";
    if (isText()) return quote(text());
    if (isList()) return fmt::format("[{}]", fmt::join(map([](const Json& entry) { return entry.dump(); }), ","));
    // Only booleans and numbers get here. An object must not, since its text() calls dump() again.
    if (!isObject()) return text();

    std::vector<std::string> written;
    for (const auto& [key, value] : content<Members>()) {
        if (!value.isAbsent()) written.push_back(quote(key) + ':' + value.dump());
    }
    // The doubled braces are literal ones, so no members give "{}".
    return fmt::format("{{{}}}", fmt::join(written, ","));
}

} // namespace vevizir::inline engine
