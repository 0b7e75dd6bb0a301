#pragma once

#include <string>
#include <string_view>

namespace vevizir::inline model {

// Shortens the names of people for tiles and lists.
struct TextFormatter {
    // "Ann Lee Smith" becomes "Ann S.", whatever its length.
    static std::string FormatName(std::string_view name);
    // The whole name if it fits in so many characters, else "Ann L Smith" if that fits, else "Ann S.".
    static std::string ShortFullName(std::string_view name, unsigned maxLength = 10);
};

} // namespace vevizir::inline model
