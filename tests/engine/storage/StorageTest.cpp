#include "engine/storage/Storage.h"
#include "engine/storage/Files.h"
#include "support/FullDisk.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>

namespace vevizir {
namespace {

namespace fs = std::filesystem;

struct StorageTest : testing::Test {
    TemporaryFolder temporary;
    const fs::path folder = temporary.path() / "data";
    Storage storage{folder};
};

TEST_F(StorageTest, SecretsOutliveTheRunAndAreNotInTheClear) {
    const std::string odd("3:a\0 \n", 6);
    storage.secrets.set("token", "guest-secret");
    storage.secrets.set(odd, odd);
    storage.secrets.set("empty", "");
    storage.secrets.set("gone", "soon");
    storage.secrets.remove("gone");

    const EncryptedStore nextRun(folder);
    EXPECT_EQ(nextRun.get("token"), "guest-secret");
    EXPECT_EQ(nextRun.get(odd), odd);
    EXPECT_EQ(nextRun.get("empty"), "");
    EXPECT_EQ(nextRun.get("gone"), std::nullopt);
    for (const auto& file : fs::directory_iterator(folder)) {
        EXPECT_EQ(readFile(file)->find("guest-secret"), std::string::npos);
        EXPECT_EQ(file.status().permissions(), fs::perms::owner_read | fs::perms::owner_write);
    }
}

TEST_F(StorageTest, ADamagedStoreReadsAsEmptyAndWorksAgain) {
    for (const char* name : {"secrets.box", "secrets.key"}) {
        for (const bool cutOff : {true, false}) {
            storage.secrets.set("token", "old");
            ASSERT_EQ(storage.secrets.get("token"), "old");
            std::string bytes = *readFile(folder / name);
            if (cutOff) bytes.resize(5);
            else bytes.back() ^= 1;
            writeFile(folder / name, bytes, Durability::lazy);
            EXPECT_EQ(storage.secrets.get("token"), std::nullopt);
        }
    }
}

TEST_F(StorageTest, AFullDiskIsAFailureAndLeavesWhatWasThere) {
    storage.secrets.set("token", "old");
    const fs::path cached = storage.cache.save("paris.pkg", "old");
    {
        const FullDisk full(8);
        EXPECT_THROW(storage.secrets.set("token", "new"), Failure);
        EXPECT_THROW(storage.cache.save("paris.pkg", "new, and much longer"), Failure);
    }
    EXPECT_EQ(storage.secrets.get("token"), "old");
    EXPECT_EQ(readFile(cached), "old");
    EXPECT_EQ(std::distance(fs::directory_iterator(cached.parent_path()), {}), 1);
}

TEST_F(StorageTest, TheCacheReplacesAndRemovesFilesByName) {
    const char* name = "rio.png?v=2";
    EXPECT_FALSE(storage.cache.find(name));
    storage.cache.save(name, "a long first version");
    storage.cache.save(name, "short");
    EXPECT_EQ(readFile(storage.cache.find(name).value()), "short");
    storage.cache.remove(name);
    EXPECT_FALSE(storage.cache.find(name));
}

TEST_F(StorageTest, NoCacheNameReachesOutsideItsFolder) {
    storage.secrets.set("token", "kept");
    storage.cache.save("a", "");
    const std::string names[] = {"",     ".",   "..",        "../secrets.key",     folder / "secrets.key",
                                 "a\\b", "a\n", {"a\0b", 3}, std::string(300, 'x')};
    for (const std::string& name : names) {
        EXPECT_FALSE(storage.cache.find(name)) << name;
        EXPECT_THROW(storage.cache.save(name, "x"), Failure) << name;
        storage.cache.remove(name);
    }
    EXPECT_EQ(storage.secrets.get("token"), "kept");
}

} // namespace
} // namespace vevizir
