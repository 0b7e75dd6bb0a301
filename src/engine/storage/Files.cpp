#include "engine/storage/Files.h"

#include "engine/core/Failure.h"
#include "engine/storage/Disk.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <fmt/chrono.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace vevizir::inline engine {
namespace {

constexpr std::string_view UNFINISHED = ".unfinished-";
// A younger file may be one that another running game is writing.
constexpr std::chrono::minutes LONGEST_WRITE{1};
// Of files set aside for the same reason within one second.
constexpr int MOST_SET_ASIDE_AT_ONCE = 1000;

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

// False when the new name is taken.
bool renameUnlessTaken(const std::filesystem::path& from, const std::filesystem::path& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    // A file system that has no such rename: a link never replaces a file either.
    if (errno == EINVAL && ::link(from.c_str(), to.c_str()) == 0) {
        ::unlink(from.c_str());
        return true;
    }
    if (errno == EEXIST) return false;
    fail("cannot rename {}: {}", from.string(), std::strerror(errno));
}

std::filesystem::path withSuffix(const std::filesystem::path& file, std::string_view suffix) {
    return file.string() + "." + std::string(suffix);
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

std::vector<std::filesystem::path> setAside(std::span<const std::filesystem::path> files, std::string_view reason) {
    std::vector<std::filesystem::path> present;
    std::error_code unknown; // counts as present, and the rename says why
    for (const auto& file : files) {
        if (std::filesystem::symlink_status(file, unknown).type() != std::filesystem::file_type::not_found)
            present.push_back(file);
    }

    const std::string stamp = fmt::format("{}-{:%Y%m%d-%H%M%S}", reason, fmt::gmtime(std::time(nullptr)));
    for (int count = 1; count <= MOST_SET_ASIDE_AT_ONCE; ++count) {
        const std::string suffix = count == 1 ? stamp : fmt::format("{}-{}", stamp, count);
        const auto isFree = [&](const auto& file) {
            return !std::filesystem::exists(withSuffix(file, suffix), unknown);
        };
        if (!std::ranges::all_of(present, isFree)) continue;

        std::vector<std::filesystem::path> moved;
        for (const auto& file : present) {
            if (!renameUnlessTaken(file, withSuffix(file, suffix)))
                fail("cannot set {} aside: another program is renaming files beside it", file.string());
            moved.push_back(withSuffix(file, suffix));
        }
        return moved;
    }
    fail("cannot set {} aside: too many files of that name", files.front().string());
}

FileLock::FileLock(const std::filesystem::path& file)
    : _descriptor(::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR)) {
    if (_descriptor < 0) fail("cannot make {}: {}", file.string(), std::strerror(errno));
    int locked;
    while ((locked = ::flock(_descriptor, LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) {}
    _held = locked == 0;
    if (!_held && errno != EWOULDBLOCK) {
        const int reason = errno;
        ::close(_descriptor);
        fail("cannot lock {}: {}", file.string(), std::strerror(reason));
    }
}

FileLock::FileLock(FileLock&& other) noexcept
    : _descriptor(std::exchange(other._descriptor, -1)), _held(std::exchange(other._held, false)) {}

FileLock::~FileLock() {
    if (_descriptor >= 0) ::close(_descriptor);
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
