#pragma once

#include "engine/storage/Disk.h"

#include <filesystem>
#include <optional>
#include <string_view>

namespace vevizir::inline engine {

// Downloaded files, side by side in a folder of their own. Names come from addresses that a server chose, so one that
// could reach outside the folder is never found, saved or removed.
class FileCache {
public:
    // Changes its files through `disk`, which outlives it.
    FileCache(std::filesystem::path folder, Disk& disk);

    // False for "", ".", "..", and a name with a separator or a control character.
    static bool accepts(std::string_view name);

    std::optional<std::filesystem::path> find(std::string_view name) const;
    // Replaces any file of that name. Throws a Failure when the name or the disk refuses.
    std::filesystem::path save(std::string_view name, std::string_view bytes);
    void remove(std::string_view name);

private:
    Disk& _disk;
    std::filesystem::path _folder;
};

} // namespace vevizir::inline engine
