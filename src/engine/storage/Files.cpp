#include "engine/storage/Files.h"

#include "engine/core/Failure.h"
#include "engine/storage/Disk.h"

#include <array>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vevizir::inline engine {
namespace {

constexpr std::string_view UNFINISHED = ".unfinished-";
// A younger file may be one that another running game is writing.
constexpr std::chrono::minutes LONGEST_WRITE{1};

// Closes a file descriptor on leaving the scope.
struct OpenFile {
    explicit OpenFile(int opened) : descriptor(opened) {}
    OpenFile(const OpenFile&) = delete;
    ~OpenFile() {
        if (descriptor >= 0) ::close(descriptor);
    }

    const int descriptor;
};

bool writeAll(const OpenFile& file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = disk::write(file.descriptor, bytes.data(), bytes.size());
        if (written >= 0) bytes.remove_prefix(static_cast<std::size_t>(written));
        else if (errno != EINTR) return false;
    }
    return true;
}

} // namespace

std::optional<std::string> readFile(const std::filesystem::path& path) {
    const OpenFile file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (file.descriptor < 0 && errno == ENOENT) return std::nullopt;

    std::string bytes;
    std::error_code unknownSize;
    if (const auto size = std::filesystem::file_size(path, unknownSize); !unknownSize) bytes.reserve(size);
    std::array<char, 1 << 16> block;
    while (file.descriptor >= 0) {
        const ssize_t count = ::read(file.descriptor, block.data(), block.size());
        if (count == 0) return bytes;
        if (count > 0) bytes.append(block.data(), static_cast<std::size_t>(count));
        else if (errno != EINTR) break;
    }
    fail("cannot read {}: {}", path.string(), std::strerror(errno));
}

void writeFile(const std::filesystem::path& path, std::string_view bytes, Durability durability) {
    const std::filesystem::path folder = path.parent_path();
    std::error_code ignored; // making the file in it fails with the same reason
    std::filesystem::create_directories(folder, ignored);

    std::string temporary = folder / fmt::format("{}XXXXXX", UNFINISHED);
    const OpenFile file(::mkostemp(temporary.data(), O_CLOEXEC));
    if (file.descriptor < 0) fail("cannot write {}: {}", path.string(), std::strerror(errno));

    const bool waits = durability == Durability::survivesPowerLoss;
    const bool written = writeAll(file, bytes) && (!waits || disk::fsync(file.descriptor) == 0);
    if (!written || disk::rename(temporary.c_str(), path.c_str()) != 0) {
        const int reason = errno;
        ::unlink(temporary.c_str());
        fail("cannot write {}: {}", path.string(), std::strerror(reason));
    }
    // The new name is on the disk only once its folder is.
    if (waits) disk::fsync(OpenFile(::open(folder.c_str(), O_RDONLY | O_CLOEXEC)).descriptor);
}

void appendToFile(const std::filesystem::path& path, std::string_view bytes) {
    const OpenFile file(::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, DEFFILEMODE));
    if (file.descriptor < 0 || !writeAll(file, bytes)) fail("cannot write {}: {}", path.string(), std::strerror(errno));
}

void removeUnfinishedFiles(const std::filesystem::path& folder) {
    const auto longAgo = std::filesystem::file_time_type::clock::now() - LONGEST_WRITE;
    std::error_code ignored;
    for (const auto& file : std::filesystem::directory_iterator(folder, ignored)) {
        if (file.path().filename().string().starts_with(UNFINISHED) && file.last_write_time(ignored) < longAgo)
            std::filesystem::remove(file, ignored);
    }
}

} // namespace vevizir::inline engine
