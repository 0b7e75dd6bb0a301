/*
 * Keeps a folder of files under a byte limit, with the folder itself as the only index: sizes and
 * times are read from it afresh whenever room is needed. `find` and `save` enter names in
 * `_inUse`, which `makeRoom` consults before it drops anything. A save makes room first, then
 * writes, and only then removes the files that the new one replaces.
 */
#include "engine/storage/FileCache.h"

#include "engine/core/Failure.h"
#include "engine/storage/Files.h"

#include <algorithm>
#include <cctype>

namespace vevizir::inline engine {

FileCache::FileCache(std::filesystem::path folder, Disk& disk, std::uintmax_t limit)
    : _disk(disk), _folder(std::move(folder)), _limit(limit) {
    removeUnfinishedFiles(_disk, _folder);
    // Nothing is in use yet, so any file may be dropped here; the empty name matches none.
    makeRoom(0, {}, nullptr);
}

bool FileCache::accepts(std::string_view name) {
    const auto forbidden = [](unsigned char c) { return c == '/' || c == '\\' || std::iscntrl(c); };
    return !name.empty() && name != "." && name != ".." && std::ranges::none_of(name, forbidden);
}

std::optional<std::filesystem::path> FileCache::find(std::string_view name) {
    std::error_code unreadable;
    // The name is checked before it is joined to the folder, so a refused one never reaches the
    // file system.
    if (!accepts(name) || !std::filesystem::is_regular_file(_folder / name, unreadable)) return std::nullopt;
    // Once a run is enough to order the files by use. A file whose time cannot be set is only dropped sooner.
    if (_inUse.emplace(name).second) _disk.utimes((_folder / name).c_str());
    return _folder / name;
}

std::filesystem::path FileCache::save(std::string_view name, std::string_view bytes, const Replaced& replaced) {
    if (!accepts(name)) fail("not a name that the file cache accepts");
    if (!makeRoom(bytes.size(), name, replaced)) fail("the file cache has no room beside the files in use");
    writeFile(_disk, _folder / name, bytes, Durability::lazy);
    _inUse.emplace(name);
    // Removed only after the write has succeeded: a failed one throws before this and leaves them
    // in place.
    if (replaced) {
        for (const std::string& other : names()) {
            // `replaced` may match the new name too, which must not delete the file just written.
            if (other != name && replaced(other)) remove(other);
        }
    }
    return _folder / name;
}

void FileCache::remove(std::string_view name) {
    if (!accepts(name)) return;
    _disk.unlink((_folder / name).c_str()); // or it was gone already
    if (const auto used = _inUse.find(name); used != _inUse.end()) _inUse.erase(used);
}

std::vector<std::string> FileCache::names() const {
    std::vector<std::string> names;
    for (const File& file : files()) names.push_back(file.name);
    return names;
}

std::vector<FileCache::File> FileCache::files() const {
    std::vector<File> files;
    std::error_code unreadable; // a folder not made yet holds nothing
    for (const auto& entry : std::filesystem::directory_iterator(_folder, unreadable)) {
        std::error_code gone;
        if (!entry.is_regular_file(gone)) continue;
        const std::uintmax_t size = entry.file_size(gone);
        const auto lastUse = entry.last_write_time(gone);
        if (!gone) files.push_back({entry.path().filename().string(), size, lastUse});
    }
    return files;
}

// With a limit of 100, room of 30, a file of 50 in use and an idle one of 40, the total starts at
// 120; dropping the idle file brings it to 80, and the answer is true.
bool FileCache::makeRoom(std::uintmax_t room, std::string_view kept, const Replaced& replaced) {
    std::vector<File> droppable;
    std::uintmax_t total = room;
    for (File& file : files()) {
        if (file.name == kept || (replaced && replaced(file.name))) continue;
        // Files in use count towards the total although they cannot be dropped.
        total += file.size;
        if (!_inUse.contains(file.name)) droppable.push_back(std::move(file));
    }
    // Least recently used first; the name settles a tie, so that the order never depends on the folder's.
    std::ranges::sort(droppable, [](const File& a, const File& b) {
        return a.lastUse != b.lastUse ? a.lastUse < b.lastUse : a.name < b.name;
    });
    for (auto file = droppable.begin(); total > _limit && file != droppable.end(); ++file) {
        // A file that cannot be removed still takes its space, so the total stays and the next one
        // is tried.
        if (_disk.unlink((_folder / file->name).c_str()) == 0) total -= file->size;
    }
    return total <= _limit;
}

} // namespace vevizir::inline engine
