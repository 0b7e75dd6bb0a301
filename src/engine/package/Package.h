#pragma once

#include <filesystem>
#include <string_view>

namespace vevizir::inline engine {

class ClassDomain;

inline constexpr std::size_t MAX_PACKAGE_BYTES = 256 * 1024 * 1024;

// Enters the clips, sounds and fonts of a package (made by tools/pack) into the domain. Pictures and sounds stay
// encoded until they are first used. Throws a Failure, and leaves the domain as it was, when the package is damaged,
// oversized or hostile.
void openPackage(std::string_view bytes, ClassDomain& domain);

// The same for a package that came with the game. Its pictures stay on the disk until they are first shown.
void openInstalledPackage(const std::filesystem::path& file, ClassDomain& domain);

} // namespace vevizir::inline engine
