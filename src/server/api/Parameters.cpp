/*
 * Turns the text of a request's parameters into checked values. The getters fetch through text(),
 * which refuses a name that was not sent, and the typed ones then refuse a malformed value by way
 * of expect(), which puts the parameter's name in the message. Callers therefore check only what
 * the value means, not its form.
 */
#include "server/api/Parameters.h"

#include "server/base/Refusal.h"

#include <algorithm>
#include <charconv>
#include <sstream>

namespace vevizir::server {
namespace {

constexpr int LARGEST_NUMBER = 1'000'000'000;
constexpr std::size_t LONGEST_SOCIAL_ID = 64;

void expect(bool valid, const std::string& name) {
    if (!valid) throw Refusal("The parameter " + name + " is not valid.");
}

// The whole text must be one number: "12a" stops early, an empty text or a leading space does not
// parse, and "5000000000" overflows an int. For a double, "nan" fails the comparison with 0 and
// "inf" the upper limit.
template <typename Number>
Number parse(const std::string& text, const std::string& name) {
    Number number{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    expect(error == std::errc() && stop == end && number >= 0 && number <= LARGEST_NUMBER, name);
    return number;
}

bool isSocialId(const std::string& id) {
    return !id.empty() && id.size() <= LONGEST_SOCIAL_ID &&
           std::ranges::all_of(id, [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '-'; });
}

} // namespace

const std::string& Parameters::text(const std::string& name) const {
    const auto found = _values.find(name);
    if (found == _values.end()) throw Refusal("The parameter " + name + " is missing.");
    return found->second;
}

double Parameters::number(const std::string& name) const {
    return parse<double>(text(name), name);
}

int Parameters::whole(const std::string& name) const {
    return parse<int>(text(name), name);
}

std::optional<int> Parameters::wholeIfGiven(const std::string& name) const {
    // Only absence gives nullopt; a parameter that is present but malformed is still refused.
    return has(name) ? std::optional(whole(name)) : std::nullopt;
}

bool Parameters::flag(const std::string& name) const {
    return oneOf(name, {"true", "false"}) == "true";
}

const std::string& Parameters::oneOf(const std::string& name, std::initializer_list<std::string_view> choices) const {
    // The reference returned is to the request's own text, so it outlives `choices`.
    expect(std::ranges::count(choices, text(name)) > 0, name);
    return text(name);
}

const std::string& Parameters::socialId(const std::string& name) const {
    expect(isSocialId(text(name)), name);
    return text(name);
}

std::vector<int> Parameters::wholes(const std::string& name) const {
    std::vector<int> numbers;
    for (const std::string& entry : list(name)) numbers.push_back(parse<int>(entry, name));
    return numbers;
}

std::vector<std::string> Parameters::socialIds(const std::string& name) const {
    std::vector<std::string> ids = list(name);
    expect(std::ranges::all_of(ids, isSocialId), name);
    return ids;
}

std::vector<std::string> Parameters::list(const std::string& name) const {
    std::vector<std::string> entries;
    std::istringstream joined(text(name));
    // An empty text gives no entries and "1," gives just "1", but "1,,2" has an empty entry in the
    // middle, which parse and isSocialId both refuse.
    for (std::string entry; std::getline(joined, entry, ',');) entries.push_back(entry);
    return entries;
}

} // namespace vevizir::server
