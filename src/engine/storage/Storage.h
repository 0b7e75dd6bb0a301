#pragma once

#include "engine/core/Current.h"
#include "engine/storage/EncryptedStore.h"
#include "engine/storage/FileCache.h"

namespace vevizir::inline engine {

// What the game keeps between runs, inside the data folder. Nothing is written there before it is needed.
struct Storage final : Current<Storage> {
    // Changes its files through `disk`, which outlives it.
    Storage(const std::filesystem::path& dataFolder, Disk& disk)
        : secrets(dataFolder, disk), cache(dataFolder / "cache", disk) {}

    EncryptedStore secrets;
    FileCache cache;
};

} // namespace vevizir::inline engine
