/*
 * Builds the archive in memory with libzip and copies it out as a string. The order matters: the
 * files are only registered at first, closing the archive writes them into the buffer, and only
 * then can the buffer be read.
 */
#include "output/Zip.h"

#include <zip.h>

#include <ctime>
#include <memory>
#include <stdexcept>

namespace vevizir::pack {
namespace {

// A zip holds local time, so the moment is chosen to read the same in every time zone.
std::time_t fixedDate() {
    // Noon on 1 January 2000: tm_year counts from 1900, and the month left at 0 is January.
    std::tm noon{.tm_hour = 12, .tm_mday = 1, .tm_year = 100, .tm_isdst = -1};
    return std::mktime(&noon);
}

void check(bool succeeded) {
    if (!succeeded) throw std::runtime_error("cannot put a package together");
}

} // namespace

std::string zipOf(const std::map<std::string, std::string>& files) {
    const std::unique_ptr<zip_source_t, decltype(&zip_source_free)> buffer(
        zip_source_buffer_create(nullptr, 0, 0, nullptr), zip_source_free);
    zip_t* archive = zip_open_from_source(buffer.get(), ZIP_TRUNCATE, nullptr);
    check(archive);
    // Closing the archive gives up one reference to the buffer. This second one keeps it alive to
    // be read afterwards, and is released by the unique_ptr.
    zip_source_keep(buffer.get());

    for (const auto& [name, bytes] : files) {
        // libzip doesn't copy the bytes, so `files` must stay unchanged until zip_close has read
        // them.
        const auto index =
            zip_file_add(archive, name.c_str(), zip_source_buffer(archive, bytes.data(), bytes.size(), 0), 0);
        check(index >= 0);
        zip_set_file_compression(archive, index, ZIP_CM_STORE, 0);
        zip_file_set_mtime(archive, index, fixedDate(), 0);
    }
    check(zip_close(archive) == 0);

    zip_stat_t status;
    check(zip_source_stat(buffer.get(), &status) == 0 && zip_source_open(buffer.get()) == 0);
    std::string bytes(status.size, '\0');
    check(zip_source_read(buffer.get(), bytes.data(), bytes.size()) == std::ssize(bytes));
    zip_source_close(buffer.get());
    return bytes;
}

} // namespace vevizir::pack
