/*
 * Derives the names under which packages and destination pictures are stored, by plain text
 * editing with no check that the file exists.
 */
#include "game/model/util/AssetAddress.h"

#include "engine/core/Text.h"

#include <algorithm>

namespace vevizir::inline model {

std::string packageVariant(std::string_view location, std::string_view suffix) {
    const std::size_t extension = location.find(PACKAGE_EXTENSION);
    if (extension == std::string_view::npos) return std::string(location);
    // Cuts before a second extension: "a.pkg?v=2.pkg" becomes "a.pkg?v=2", and the suffix then
    // goes in at the first one.
    std::string variant(location.substr(0, location.find(PACKAGE_EXTENSION, extension + 1)));
    return variant.insert(extension, suffix);
}

std::string destinationFileName(std::string_view destinationName) {
    std::string fileName = toLower(destinationName);
    std::ranges::replace(fileName, ' ', '_');
    return fileName;
}

} // namespace vevizir::inline model
