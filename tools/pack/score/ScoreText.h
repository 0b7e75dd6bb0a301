#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vevizir::pack {

/// A word of a score, which remembers where it stands so that a mistake can be pointed at.
struct Word {
    std::string text;
    std::string place; ///< "file:line"

    [[noreturn]] void fail(const std::string& problem) const;

    /// Reads a piece of this word as a number ("3", "-0.5" or "1/3") within the given bounds.
    double number(std::string_view digits, double lowest, double highest) const;
};

using Words = std::span<const Word>;

/// The words of one line and of the lines that continue it; never empty.
using Statement = std::vector<Word>;

/// Splits a file into statements, leaving out comments. Brackets part words, as spaces do.
std::vector<Statement> splitStatements(const std::string& text, const std::string& fileName);

} // namespace vevizir::pack
