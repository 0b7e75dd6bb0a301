#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

struct zip;

namespace vevizir::inline engine {

// Reads files out of a zip archive.
class Archive : public std::enable_shared_from_this<Archive> {
public:
    // One from outside, in memory that must outlive it. Whatever it claims, it hands out no more than MAX_PACKAGE_BYTES
    // in all.
    explicit Archive(std::string_view bytes);
    // One of the game's own, which stays open on the disk.
    explicit Archive(const std::filesystem::path& file);

    bool onDisk() const { return _onDisk; }

    // Fails when the file is absent, damaged or larger than `maxBytes`.
    std::string read(const std::string& name, std::size_t maxBytes);

private:
    std::unique_ptr<zip, void (*)(zip*)> _zip;
    bool _onDisk = false;
    std::size_t _bytesRead = 0;
};

} // namespace vevizir::inline engine
