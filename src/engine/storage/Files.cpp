#include "engine/storage/Files.h"

#include "engine/core/Failure.h"
#include "engine/core/Log.h"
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

bool writeAll(Disk& disk, const OpenFile& file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = disk.write(file.descriptor, bytes.data(), bytes.size());
        if (written >= 0) bytes.remove_prefix(static_cast<std::size_t>(written));
        else if (errno != EINTR) return false;
    }
    return true;
}

// The names in a folder are on the disk only once the folder is. False, with errno set, when it cannot be flushed.
bool flushFolder(Disk& disk, const std::filesystem::path& folder) {
    const OpenFile opened(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    return opened.descriptor >= 0 && disk.fsyncFolder(opened.descriptor) == 0;
}

// False when the new name is taken. Throws a Failure, leaving the file where it was, when the disk refuses.
bool renameUnlessTaken(Disk& disk, const std::filesystem::path& from, const std::filesystem::path& to) {
    if (disk.renameNoReplace(from.c_str(), to.c_str()) == 0) return true;
    // A file system that has no such rename: a link never replaces a file either.
    if (errno == EINVAL && disk.link(from.c_str(), to.c_str()) == 0) {
        if (disk.unlink(from.c_str()) == 0) return true;
        const int reason = errno;
        disk.unlink(to.c_str());
        errno = reason;
    }
    if (errno == EEXIST) return false;
    fail("cannot rename {}: {}", from.string(), std::strerror(errno));
}

std::filesystem::path withSuffix(const std::filesystem::path& file, std::string_view suffix) {
    return file.string() + "." + std::string(suffix);
}

} // namespace

std::optional<std::string> readFile(const std::filesystem::path& path, std::size_t largest) {
    Disk plain;
    return readFile(plain, path, largest);
}

std::optional<std::string> readFile(Disk& disk, const std::filesystem::path& path, std::size_t largest) {
    const auto unreadable = [&](std::string_view why) {
        throw UnreadableFile(fmt::format("cannot read {}: {}", path.string(), why));
    };
    const auto failed = [&](int reason) {
        throw ReadError(fmt::format("cannot read {}: {}", path.string(), std::strerror(reason)));
    };
    const OpenFile file(disk.openToRead(path.c_str()));
    struct stat status {};
    if (file.descriptor < 0) {
        const int reason = errno;
        // Also when a folder on the way is a file.
        if (reason == ENOENT || reason == ENOTDIR) return std::nullopt;
        // Such as a socket, which cannot be opened at all, or a loop of links.
        if (::stat(path.c_str(), &status) == 0 ? !S_ISREG(status.st_mode) : errno == ELOOP)
            unreadable("it is not a regular file");
        failed(reason);
    }
    if (disk.fstat(file.descriptor, &status) != 0) failed(errno);
    if (!S_ISREG(status.st_mode)) unreadable("it is not a regular file");
    const auto tooLarge = [&] { unreadable(fmt::format("it is larger than {} bytes", largest)); };
    if (static_cast<std::uintmax_t>(status.st_size) > largest) tooLarge();

    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(status.st_size));
    std::array<char, 1 << 16> block;
    for (;;) {
        const ssize_t count = disk.read(file.descriptor, block.data(), block.size());
        if (count == 0) return bytes;
        if (count > 0) {
            if (static_cast<std::size_t>(count) > largest - bytes.size()) tooLarge();
            bytes.append(block.data(), static_cast<std::size_t>(count));
        } else if (errno != EINTR) {
            failed(errno);
        }
    }
}

void writeFile(Disk& disk, const std::filesystem::path& path, std::string_view bytes, Durability durability) {
    const std::filesystem::path folder = path.parent_path();
    if (!makeFolders(disk, folder)) fail("cannot write {}: {}", path.string(), std::strerror(errno));

    std::string temporary = folder / fmt::format("{}XXXXXX", UNFINISHED);
    const OpenFile file(disk.makeTemporary(temporary.data(), O_CLOEXEC));
    if (file.descriptor < 0) fail("cannot write {}: {}", path.string(), std::strerror(errno));

    const bool waits = durability == Durability::survivesPowerLoss;
    const bool written = writeAll(disk, file, bytes) && (!waits || disk.fsync(file.descriptor) == 0);
    if (!written || disk.rename(temporary.c_str(), path.c_str()) != 0) {
        const int reason = errno;
        disk.unlink(temporary.c_str()); // when the disk refuses this too, it stays as a killed write leaves one
        fail("cannot write {}: {}", path.string(), std::strerror(reason));
    }
    // Renamed into place, the new bytes are what every reader finds: the write has taken effect, and only a power cut
    // before the system writes the folder out on its own could still undo it.
    if (waits && !flushFolder(disk, folder))
        warn("{} is written, but may not survive a power cut: its folder cannot be flushed: {}", path.string(),
             std::strerror(errno));
}

bool appendToFile(Disk& disk, const std::filesystem::path& path, std::string_view bytes) {
    // Without O_NONBLOCK, the open of a pipe would wait for a reader; with it, that of one without a reader fails.
    const OpenFile file(disk.open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_CLOEXEC, DEFFILEMODE));
    if (file.descriptor < 0 && (errno == ENXIO || errno == EISDIR)) return false;
    struct stat status {};
    if (file.descriptor < 0 || ::fstat(file.descriptor, &status) != 0)
        fail("cannot write {}: {}", path.string(), std::strerror(errno));
    if (!S_ISREG(status.st_mode)) return false;
    if (!writeAll(disk, file, bytes)) fail("cannot write {}: {}", path.string(), std::strerror(errno));
    return true;
}

std::vector<std::filesystem::path> setAside(Disk& disk, std::span<const std::filesystem::path> files,
                                            std::string_view reason) {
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
        try {
            for (const auto& file : present) {
                if (!renameUnlessTaken(disk, file, withSuffix(file, suffix)))
                    fail("cannot set {} aside: another program is renaming files beside it", file.string());
                moved.push_back(withSuffix(file, suffix));
            }
        } catch (const Failure&) {
            // Their old names are free, since they were theirs a moment ago.
            for (std::size_t index = 0; index < moved.size(); ++index) {
                try {
                    if (!renameUnlessTaken(disk, moved[index], present[index])) fail("the name is taken");
                } catch (const Failure& failure) {
                    warn("{} cannot be given its name {} back: {}", moved[index].string(), present[index].string(),
                         failure.what());
                }
            }
            throw;
        }
        return moved;
    }
    fail("cannot set {} aside: too many files of that name", files.front().string());
}

std::optional<std::string> readOrSetAside(Disk& disk, const std::filesystem::path& path, std::size_t largest) {
    std::string trouble;
    try {
        return readFile(disk, path, largest);
    } catch (const UnreadableFile& unreadable) {
        trouble = unreadable.what();
    }
    // Renamed, not written over: a folder cannot be, and what it is or holds may matter to whoever put it there.
    std::vector<std::filesystem::path> keptAs;
    try {
        keptAs = setAside(disk, std::span(&path, 1), "unreadable");
    } catch (const Failure& failure) {
        fail("{}, and cannot be set aside: {}", trouble, failure.what());
    }
    // None when another program has taken it away in the meantime.
    if (!keptAs.empty()) warn("{}; it is kept as {}", trouble, keptAs.front().string());
    return std::nullopt;
}

FileLock::FileLock(Disk& disk, const std::filesystem::path& file)
    : _descriptor(disk.open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR)) {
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

void removeUnfinishedFiles(Disk& disk, const std::filesystem::path& folder) {
    const auto longAgo = std::filesystem::file_time_type::clock::now() - LONGEST_WRITE;
    std::error_code ignored;
    for (const auto& file : std::filesystem::directory_iterator(folder, ignored)) {
        if (file.path().filename().string().starts_with(UNFINISHED) && file.last_write_time(ignored) < longAgo)
            disk.unlink(file.path().c_str());
    }
}

bool makeFolders(Disk& disk, const std::filesystem::path& folder) {
    std::error_code unknown; // making it says why
    if (folder.empty() || std::filesystem::is_directory(folder, unknown)) return true;
    const std::filesystem::path above = folder.parent_path();
    if (above != folder && !makeFolders(disk, above)) return false;
    if (disk.mkdir(folder.c_str(), ACCESSPERMS) == 0) return true;
    // Another program may have made it in the meantime.
    const int reason = errno;
    if (reason == EEXIST && std::filesystem::is_directory(folder, unknown)) return true;
    errno = reason;
    return false;
}

} // namespace vevizir::inline engine
