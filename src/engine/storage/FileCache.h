#pragma once

#include "engine/storage/Disk.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace vevizir::inline engine {

// Downloaded files, side by side in a folder of their own. Names come from addresses that a server chose, so one that
// could reach outside the folder is never found, saved or removed.
//
// The files together take at most a limit of bytes: past it, those used least recently are dropped, by the times of
// their last use, which a find or a save sets. A file found or saved since the cache was opened is in use, and is not
// dropped to make room before the cache is opened again.
class FileCache {
public:
    // Every destination's package, poster and sale art, thrice over, or well over twenty destinations.
    static constexpr std::uintmax_t DEFAULT_LIMIT = std::uintmax_t{128} << 20;

    // Names that a newly saved file replaces, besides its own.
    using Replaced = std::function<bool(std::string_view name)>;

    // Changes its files through `disk`, which outlives it, and drops what is past `limit` at once.
    FileCache(std::filesystem::path folder, Disk& disk, std::uintmax_t limit = DEFAULT_LIMIT);

    // False for "", ".", "..", and a name with a separator or a control character.
    static bool accepts(std::string_view name);

    std::optional<std::filesystem::path> find(std::string_view name);
    // Replaces any file of that name, and then those that `replaced` names. Throws a Failure when the name or the disk
    // refuses, and when the files in use leave no room for it.
    std::filesystem::path save(std::string_view name, std::string_view bytes, const Replaced& replaced = nullptr);
    void remove(std::string_view name);

    // In no particular order.
    std::vector<std::string> names() const;

private:
    struct File {
        std::string name;
        std::uintmax_t size;
        std::filesystem::file_time_type lastUse;
    };
    std::vector<File> files() const;
    // Drops files that are not in use, least recently used first, until `room` bytes more fit within the limit.
    // Leaves out `kept` and what `replaced` names, which the caller is about to replace. False if that is not enough.
    bool makeRoom(std::uintmax_t room, std::string_view kept, const Replaced& replaced);

    Disk& _disk;
    std::filesystem::path _folder;
    std::uintmax_t _limit;
    std::set<std::string, std::less<>> _inUse;
};

} // namespace vevizir::inline engine
