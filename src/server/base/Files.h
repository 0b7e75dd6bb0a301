#pragma once

#include <array>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

namespace vevizir::server {

// The bytes of a regular file, or nothing when there is none to read.
inline std::optional<std::string> readFile(const std::filesystem::path& path) {
    std::error_code unreachable;
    if (!std::filesystem::is_regular_file(path, unreachable)) return std::nullopt;
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    // A package is megabytes: read into room of the file's size, rather than into a buffer that grows by copying.
    std::string bytes;
    if (const auto size = std::filesystem::file_size(path, unreachable); !unreachable) bytes.reserve(size);
    std::array<char, 1 << 16> block;
    while (file.read(block.data(), block.size()) || file.gcount() > 0)
        bytes.append(block.data(), static_cast<std::size_t>(file.gcount()));
    return bytes;
}

} // namespace vevizir::server
