#include "options/Numbers.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>

namespace vevizir::options {
namespace {

// A number option's bounds, for the settings file as for the command line. NaN compares false with any bound, so it
// is refused by name, as infinity is, and in the same words as a number beyond the bounds.
CLI::Validator numberWithin(double least, double most, const std::string& what) {
    return {[=](std::string& text) {
                const std::optional<double> number = readNumber<double>(text);
                const bool within = number && std::isfinite(*number) && *number >= least && *number <= most;
                return within ? std::string() : fmt::format("{} is not {}", text, what);
            },
            what};
}

} // namespace

CLI::Validator numberFrom(double least, double most) {
    return numberWithin(least, most, fmt::format("a number from {:g} to {:g}", least, most));
}

CLI::Validator wholeNumberFrom(std::uint64_t least, std::uint64_t most) {
    const std::string what = fmt::format("a whole number from {} to {}", least, most);
    return {[=](std::string& text) {
                const std::optional<std::uint64_t> number = readNumber<std::uint64_t>(text);
                return number && *number >= least && *number <= most ? std::string()
                                                                     : fmt::format("{} is not {}", text, what);
            },
            what};
}

const CLI::Validator ANY_NUMBER =
    numberWithin(std::numeric_limits<double>::lowest(), std::numeric_limits<double>::max(), "a finite number");

const CLI::Validator WHOLE_NUMBER(
    [](std::string& text) {
        return readNumber<std::uint64_t>(text) ? std::string() : fmt::format("{} is not a whole number", text);
    },
    "a whole number");

} // namespace vevizir::options
