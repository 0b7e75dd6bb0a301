#include "engine/storage/FileCache.h"

#include "engine/core/Failure.h"
#include "engine/storage/Files.h"

#include <algorithm>
#include <cctype>

namespace vevizir::inline engine {

FileCache::FileCache(std::filesystem::path folder) : _folder(std::move(folder)) {
    removeUnfinishedFiles(_folder);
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
    writeFile(_folder / name, bytes, Durability::lazy);
    return _folder / name;
}

void FileCache::remove(std::string_view name) {
    std::error_code alreadyGone;
    if (accepts(name)) std::filesystem::remove(_folder / name, alreadyGone);
}

} // namespace vevizir::inline engine
