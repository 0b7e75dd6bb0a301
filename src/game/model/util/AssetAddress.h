#pragma once

#include <string>
#include <string_view>

namespace vevizir::inline model {

inline constexpr std::string_view PACKAGE_EXTENSION = ".pkg";

// The address of a package's variant for this device: with the suffix "_android", "bonus.pkg?v=2" becomes
// "bonus_android.pkg?v=2". A location that names no package stays as it is.
std::string packageVariant(std::string_view location, std::string_view suffix);

// How a destination is spelt in the names of pictures: "Las Vegas" is "las_vegas".
std::string destinationFileName(std::string_view destinationName);

} // namespace vevizir::inline model
