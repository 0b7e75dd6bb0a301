#include "server/base/Files.h"

#include "server/storage/Disk.h"

#include <array>
#include <cerrno>
#include <fcntl.h>
#include <fmt/format.h>
#include <string_view>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace vevizir::server {
namespace {

// The calls by which a file is read: those of the disk, or the system's own.
struct Reader {
    const Disk* disk;

    int open(const char* path) const {
        return disk ? disk->openToRead(path) : ::open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    }
    int fstat(int descriptor, struct stat* status) const {
        return disk ? disk->fstat(descriptor, status) : ::fstat(descriptor, status);
    }
    ssize_t read(int descriptor, void* bytes, std::size_t size) const {
        return disk ? disk->read(descriptor, bytes, size) : ::read(descriptor, bytes, size);
    }
};

// Closes a file descriptor on leaving the scope.
struct OpenFile {
    explicit OpenFile(int opened) : descriptor(opened) {}
    OpenFile(const OpenFile&) = delete;
    ~OpenFile() {
        if (descriptor >= 0) ::close(descriptor);
    }

    const int descriptor;
};

} // namespace

std::optional<std::string> readFile(const Disk* disk, const std::filesystem::path& path, std::size_t largest) {
    const Reader reader{disk};
    const auto unreadable = [&](std::string_view why) {
        throw UnreadableFile(fmt::format("cannot read {}: {}", path.string(), why));
    };
    // The server's threads share the system's texts of errors: this one is safe on any of them.
    const auto failed = [&](int reason) {
        throw ReadError(fmt::format("cannot read {}: {}", path.string(), std::generic_category().message(reason)));
    };

    int opened;
    while ((opened = reader.open(path.c_str())) < 0 && errno == EINTR) {}
    const OpenFile file(opened);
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
    if (reader.fstat(file.descriptor, &status) != 0) failed(errno);
    if (!S_ISREG(status.st_mode)) unreadable("it is not a regular file");
    const auto tooLarge = [&] { unreadable(fmt::format("it is larger than {} bytes", largest)); };
    if (static_cast<std::uintmax_t>(status.st_size) > largest) tooLarge();

    // A package is megabytes: read into room of the file's size, rather than into a buffer that grows by copying.
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(status.st_size));
    std::array<char, 1 << 16> block;
    for (;;) {
        const ssize_t count = reader.read(file.descriptor, block.data(), block.size());
        if (count == 0) return bytes;
        if (count > 0) {
            if (static_cast<std::size_t>(count) > largest - bytes.size()) tooLarge();
            bytes.append(block.data(), static_cast<std::size_t>(count));
        } else if (errno != EINTR) {
            failed(errno);
        }
    }
}

} // namespace vevizir::server
