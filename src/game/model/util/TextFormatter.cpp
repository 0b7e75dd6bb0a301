/*
 * Shortens names in steps, measuring length in characters; ShortFullName falls back to FormatName
 * when initials for the middle words do not save enough.
 */
#include "game/model/util/TextFormatter.h"

#include "engine/core/Text.h"

namespace vevizir::inline model {

std::string TextFormatter::FormatName(std::string_view name) {
    const std::vector<std::string> words = split(name, " ");
    return words.front() + " " + firstCharacters(words.back(), 1) + ".";
}

std::string TextFormatter::ShortFullName(std::string_view name, unsigned maxLength) {
    if (characterCount(name) <= maxLength) return std::string(name);

    const std::vector<std::string> words = split(name, " ");
    std::string shortened = words.front();
    for (std::size_t middle = 1; middle + 1 < words.size(); ++middle)
        shortened += " " + firstCharacters(words[middle], 1);
    shortened += " " + words.back();
    // "Ann Lee Smith" shortens to 11 characters here, so a limit of 11 keeps "Ann L Smith" and 10
    // gives "Ann S.". The fallback is not measured again and may exceed the limit.
    return characterCount(shortened) <= maxLength ? shortened : FormatName(name);
}

} // namespace vevizir::inline model
