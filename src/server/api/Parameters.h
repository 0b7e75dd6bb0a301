#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace vevizir::server {

// Reads a request's parameters, and throws Refusal for one that is missing or not of its type.
class Parameters {
public:
    explicit Parameters(const std::map<std::string, std::string>& values) : _values(values) {}

    bool has(const std::string& name) const { return _values.contains(name); }

    const std::string& text(const std::string& name) const;
    double number(const std::string& name) const; // from 0 to a thousand million, as are whole numbers
    int whole(const std::string& name) const;
    std::optional<int> wholeIfGiven(const std::string& name) const;
    bool flag(const std::string& name) const;
    const std::string& oneOf(const std::string& name, std::initializer_list<std::string_view> choices) const;
    const std::string& socialId(const std::string& name) const;

    // Lists are joined by commas.
    std::vector<int> wholes(const std::string& name) const;
    std::vector<std::string> socialIds(const std::string& name) const;

private:
    std::vector<std::string> list(const std::string& name) const;

    const std::map<std::string, std::string>& _values;
};

} // namespace vevizir::server
