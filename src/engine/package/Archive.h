#pragma once

#include <memory>
#include <string>
#include <string_view>

struct zip;

namespace vevizir::inline engine {

// Reads files out of a zip archive in memory, which must outlive it. Whatever the archive claims, it hands out no more
// than MAX_PACKAGE_BYTES in all.
class Archive {
public:
    explicit Archive(std::string_view bytes);

    // Fails when the file is absent, damaged or larger than `maxBytes`.
    std::string read(const std::string& name, std::size_t maxBytes);

private:
    std::unique_ptr<zip, void (*)(zip*)> _zip;
    std::size_t _bytesRead = 0;
};

} // namespace vevizir::inline engine
