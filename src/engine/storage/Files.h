#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace vevizir::inline engine {

// Whether a write waits for the disk. Waiting costs milliseconds and is for what cannot be fetched again.
enum class Durability { lazy, survivesPowerLoss };

// Nothing when there is no such file. Throws a Failure when there is one that cannot be read.
std::optional<std::string> readFile(const std::filesystem::path& path);

// Replaces the file in one step, so a reader finds the old bytes or the new and never a part. Only the user can read
// it, and its folder is made when missing. Throws a Failure, leaving the old file, when the disk refuses.
void writeFile(const std::filesystem::path& path, std::string_view bytes, Durability durability);

// Adds the bytes at the end of the file, which is made when missing. Throws a Failure when the disk refuses; a part of
// the bytes may then be there.
void appendToFile(const std::filesystem::path& path, std::string_view bytes);

// Clears away what writes in that folder have left behind because their program was killed.
void removeUnfinishedFiles(const std::filesystem::path& folder);

} // namespace vevizir::inline engine
