#pragma once

#include <CLI/CLI.hpp>

#include <charconv>
#include <cstdint>
#include <optional>
#include <string_view>

// How the programs read the numbers of their command lines and settings files.
namespace vevizir::options {

// Every number of a command line and of a settings file is read by this one rule: the whole text, in decimal, as
// std::from_chars reads it. A blank before or after, a "+", and a hexadecimal number are all refused alike.
template <class Number>
std::optional<Number> readNumber(std::string_view text) {
    Number number{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    if (error != std::errc{} || stop != end) return std::nullopt;
    return number;
}

// The checks of a number option, which refuse a text in the same words: "... is not <what>".
CLI::Validator numberFrom(double least, double most);
CLI::Validator wholeNumberFrom(std::uint64_t least, std::uint64_t most);
extern const CLI::Validator ANY_NUMBER;   // finite
extern const CLI::Validator WHOLE_NUMBER; // from 0 to 2^64 - 1

// The option's text is read by `readNumber` once `check` has passed it, and not by the parser's own rules.
template <class Number, class Target>
CLI::Option* addNumberOption(CLI::App& parser, const char* name, Target& value, const char* help,
                             const CLI::Validator& check) {
    const auto store = [&value](const std::string& text) { value = readNumber<Number>(text).value(); };
    return parser.add_option_function<std::string>(name, store, help)->check(check)->type_name("NUMBER");
}

} // namespace vevizir::options
