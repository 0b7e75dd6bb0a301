/*
 * Opens a zip archive from memory or from disk through libzip and hands out whole files by name,
 * checking each file's claimed size before making room for it and its checksum after reading.
 */
#include "engine/package/Archive.h"

#include "engine/core/Failure.h"
#include "engine/package/Package.h"

#include <zip.h>

namespace vevizir::inline engine {

Archive::Archive(std::string_view bytes) : _zip(nullptr, zip_discard) {
    if (bytes.size() > MAX_PACKAGE_BYTES) fail("the package is too large");
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr);
    if (source) _zip.reset(zip_open_from_source(source, ZIP_RDONLY, nullptr));
    if (!_zip) {
        // libzip takes over the source only when opening succeeds, so after a failure it has to be
        // freed here.
        zip_source_free(source);
        fail("the package is not a zip archive");
    }
}

Archive::Archive(const std::filesystem::path& file)
    : _zip(zip_open(file.c_str(), ZIP_RDONLY, nullptr), zip_discard), _onDisk(true) {
    if (!_zip) fail("{} cannot be opened", file.string());
}

std::string Archive::read(const std::string& name, std::size_t maxBytes) {
    zip_stat_t status;
    if (zip_stat(_zip.get(), name.c_str(), 0, &status) != 0) fail("the package lacks the file \"{}\"", name);
    // The subtraction cannot wrap: `_bytesRead` grows only by sizes that passed this check, and
    // stays 0 for an archive on disk.
    if (status.size > maxBytes || status.size > MAX_PACKAGE_BYTES - _bytesRead)
        fail("the package's file \"{}\" is too large", name);
    if (!_onDisk) _bytesRead += status.size;

    const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> file(zip_fopen_index(_zip.get(), status.index, 0),
                                                                 zip_fclose);
    std::string bytes(status.size, '\0');
    // Only a read at the file's end compares its checksum.
    char beyond = 0;
    // The second read must give 0: 1 would mean more bytes than the directory states, and -1 a
    // failure such as a wrong checksum.
    if (!file || zip_fread(file.get(), bytes.data(), bytes.size()) != std::ssize(bytes) ||
        zip_fread(file.get(), &beyond, 1) != 0)
        fail("the package's file \"{}\" is damaged", name);
    return bytes;
}

} // namespace vevizir::inline engine
