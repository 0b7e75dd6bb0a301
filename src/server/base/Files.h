#pragma once

#include <filesystem>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>

namespace vevizir::server {

class Disk;

// A file that is there, and that what it is keeps from being read: another try would fail the same way.
class UnreadableFile : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The system failed to open or read a file, as it may when the disk fails, the process has too many files open or the
// user may not read it. Another try may succeed: it is a passing failure of the server's own.
class ReadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The bytes of a file, read through the disk given, or with the system's own calls when it is null. Nothing when there
// is no such file. Throws an UnreadableFile when there is one that cannot be read: one that is no regular file (a
// folder, a pipe or a device, which may never end or wait for a writer) or that holds more than `largest` bytes, even
// if it grows while it is read. Throws a ReadError when the system fails to open or read it; never are a part of its
// bytes given for the whole. Each message names the file.
std::optional<std::string> readFile(const Disk* disk, const std::filesystem::path& path,
                                    std::size_t largest = std::numeric_limits<std::size_t>::max());

inline std::optional<std::string> readFile(const std::filesystem::path& path,
                                           std::size_t largest = std::numeric_limits<std::size_t>::max()) {
    return readFile(nullptr, path, largest);
}

} // namespace vevizir::server
