#include "engine/storage/FileCache.h"

#include "engine/core/Failure.h"
#include "engine/storage/Files.h"

#include <algorithm>
#include <cctype>

namespace vevizir::inline engine {

FileCache::FileCache(std::filesystem::path folder, Disk& disk) : _disk(disk), _folder(std::move(folder)) {
    removeUnfinishedFiles(_disk, _folder);
}

bool FileCache::accepts(std::string_view name) {
    const auto forbidden = [](unsigned char c) { return c == '/' || c == '\\' || std::iscntrl(c); };
    return !name.empty() && name != "." && name != ".." && std::ranges::none_of(name, forbidden);
}

std::optional<std::filesystem::path> FileCache::find(std::string_view name) const {
    std::error_code unreadable;
    if (!accepts(name) || !std::filesystem::is_regular_file(_folder / name, unreadable)) return std::nullopt;
    return _folder / name;
}

std::filesystem::path FileCache::save(std::string_view name, std::string_view bytes) {
    if (!accepts(name)) fail("not a name that the file cache accepts");
    writeFile(_disk, _folder / name, bytes, Durability::lazy);
    return _folder / name;
}

void FileCache::remove(std::string_view name) {
    if (accepts(name)) _disk.unlink((_folder / name).c_str()); // or it was gone already
}

} // namespace vevizir::inline engine
